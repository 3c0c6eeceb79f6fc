/*
 * Scrambles text by adding a repeating key to each byte, wrapping into 1..255, and unscrambles by
 * subtracting the key again; the text form carries the bytes as Latin-1 characters.
 */
#include "filelist/scramble.h"

#include "platform/eventpump.h"
#include "platform/pathcodec.h"

namespace
{

template <typename Step>
QByteArray walk(const QByteArray& in, const QByteArray& key, EventPump* pump, Step step)
{
    QByteArray out;
    out.reserve(in.size());
    qsizetype j = 0;
    for (const char ch : in) {
        // The event pump runs once per byte, so the window stays responsive during long texts.
        if (pump)
            pump->processEvents();
        const int c = static_cast<unsigned char>(ch);
        // The key index cycles over the key's bytes; an empty key adds nothing.
        const int k = key.isEmpty() ? 0 : static_cast<unsigned char>(key.at(j));
        if (!key.isEmpty())
            j = (j + 1) % key.size();
        out.append(char(step(c, k)));
    }
    return out;
}

} // namespace

QByteArray ScrambleBytes(const QByteArray& plain, const QByteArray& key, EventPump* pump)
{
    return walk(plain, key, pump, [](int c, int k) {
        int o = c + k;
        // Example: byte 200 with key byte 100 gives 300, stored as 45; unscrambling gives 45 − 100
        // = −55, plus 255 = 200.
        if (o > 255)
            o -= 255;
        return o;
    });
}

QByteArray UnscrambleBytes(const QByteArray& scrambled, const QByteArray& key, EventPump* pump)
{
    return walk(scrambled, key, pump, [](int c, int k) {
        int o = c - k;
        if (o < 1)
            o += 255;
        return o;
    });
}

QString ScrambleText(const QString& text, const QString& key, EventPump* pump)
{
    return QString::fromLatin1(ScrambleBytes(PathCodec::encode(text), key.toUtf8(), pump));
}

QString UnscrambleText(const QString& text, const QString& key, EventPump* pump)
{
    // A stored form holds only Latin-1 characters; anything else was not written by us and
    // turns into "?", which unscrambles to a wrong byte rather than a crash.
    return PathCodec::decode(UnscrambleBytes(text.toLatin1(), key.toUtf8(), pump));
}
