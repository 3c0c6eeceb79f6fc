#pragma once

#include <QByteArray>
#include <QString>

class EventPump;

// The light scrambling of the "Snapshot" record. Both directions walk the text's bytes (a
// path's bytes, as PathCodec gives them) with the key's bytes in turn; every byte stays in
// 1..255. The scrambled form is held as Latin-1 text, one character per byte, so it is
// exactly as long as the plain form's bytes and survives the settings file unchanged.
// Each byte lets the window's pending events through once when pump is not null.

inline constexpr const char* SnapshotKey = "marigold";

// o = c + k, and o - 255 when that passes 255.
QByteArray ScrambleBytes(const QByteArray& plain, const QByteArray& key, EventPump* pump = nullptr);
// o = c - k, and o + 255 when that falls below 1.
QByteArray UnscrambleBytes(const QByteArray& scrambled, const QByteArray& key,
                           EventPump* pump = nullptr);

// Text forms: the plain side is a path text (PathCodec bytes), the scrambled side Latin-1.
QString ScrambleText(const QString& text, const QString& key, EventPump* pump = nullptr);
QString UnscrambleText(const QString& text, const QString& key, EventPump* pump = nullptr);
