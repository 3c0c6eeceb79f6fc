#pragma once

#include <QString>
#include <QStringView>

// A text that quotes names (paths, reasons that hold them) made safe to show: control
// characters, line and paragraph separators and the bidirectional controls (U+200E, U+200F,
// U+202A..U+202E, U+2066..U+2069) become "\uXXXX", and the bytes of a name that is not UTF-8
// (U+DC80..U+DCFF, see PathCodec) "\xHH". A name then cannot break a line of a message in two,
// nor make the rest of it read backwards, nor pass off a stray byte as "?". Everything else is
// kept.
QString DisplayText(QStringView text);
