// HasUnusableCharacters on file names as the file system gives them (bytes through
// PathCodec), and PathCodec itself.
//
// Rules:
// - PathCodec is lossless: the bytes come back exactly from the decoded text; valid UTF-8
//   decodes to its own characters (a U+FEFF at the start included), and the text carries an
//   escaped byte exactly when the bytes are not valid UTF-8;
// - a name is unusable exactly when its bytes are not valid UTF-8, or it holds a character
//   below 32, from 127 to 159, or "?".
// Validity is judged here by a plain UTF-8 decoder of its own (shortest form, no surrogates,
// nothing above U+10FFFF), not by PathCodec's.

#include "filelist/namerules.h"
#include "fuzzinput.h"

#include <vector>

namespace
{

// The code points of valid UTF-8, or false.
bool decodeUtf8(const QByteArray& bytes, std::vector<char32_t>& out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        int extra = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
            least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
            least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= n && extra > 0)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += 1 + extra;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = PathCodec::decode(bytes);
    FUZZ_CHECK(PathCodec::encode(name) == bytes, name, PathCodec::decode(PathCodec::encode(name)));

    std::vector<char32_t> codePoints;
    const bool valid = decodeUtf8(bytes, codePoints);
    FUZZ_CHECK(PathCodec::hasEscapedBytes(name) == !valid, name, QString());
    if (valid) {
        QString expected;
        for (const char32_t cp : codePoints) {
            if (QChar::requiresSurrogates(cp)) {
                expected += QChar(QChar::highSurrogate(cp));
                expected += QChar(QChar::lowSurrogate(cp));
            } else {
                expected += QChar(char16_t(cp));
            }
        }
        FUZZ_CHECK(name == expected, name, expected);
    }

    bool unusable = !valid;
    for (const char32_t cp : codePoints) {
        if (cp < 32 || (cp >= 127 && cp <= 159) || cp == U'?')
            unusable = true;
    }
    FUZZ_CHECK(HasUnusableCharacters(name) == unusable, name, QString());
    return 0;
}
