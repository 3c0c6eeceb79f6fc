// The scrambling of the "Snapshot" record, both as bytes and as the stored text.
//
// Rules:
// - scrambling keeps the length and, with a key without 0 bytes (the program's is "marigold"),
//   never yields a 0 byte, so the stored Latin-1 text holds no NUL and one character a byte;
// - unscrambling the scrambled bytes with the same key gives the input back exactly, for
//   every key; a 0 byte (which no file name holds) comes back as 255;
// - for texts: UnscrambleText(ScrambleText(t)) is t for every text a file name decodes to,
//   and for any other text it has the same bytes as t.

#include "filelist/scramble.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    // Half the inputs use the program's key, the others a key of their own.
    const QByteArray key = (mode & 1) ? input.take(input.byte() % 16) : QByteArray(SnapshotKey);
    const QByteArray plain = input.rest();
    const QString plainText = fuzz::text(plain, mode & 2);

    const QByteArray scrambled = ScrambleBytes(plain, key);
    FUZZ_CHECK(scrambled.size() == plain.size(), plainText, QString::fromLatin1(scrambled));
    if (!plain.contains('\0') && !key.contains('\0'))
        FUZZ_CHECK(!scrambled.contains('\0'), plainText, QString::fromLatin1(scrambled));
    QByteArray expected = plain;
    expected.replace('\0', '\xff');
    FUZZ_CHECK(UnscrambleBytes(scrambled, key) == expected, plainText,
               QString::fromLatin1(UnscrambleBytes(scrambled, key)));

    // The text forms take the key as text; a key's bytes beyond UTF-8 are not a concern here.
    const QString textKey = QString::fromLatin1(key);
    const QByteArray plainBytes = PathCodec::encode(plainText);
    if (plainBytes.contains('\0'))
        return 0;
    const QString stored = ScrambleText(plainText, textKey);
    FUZZ_CHECK(stored.size() == plainBytes.size(), plainText, stored);
    for (const QChar c : stored)
        FUZZ_CHECK(c.unicode() >= 1 && c.unicode() <= 255, plainText, stored);
    const QString back = UnscrambleText(stored, textKey);
    FUZZ_CHECK(PathCodec::encode(back) == plainBytes, plainText, back);
    if (!(mode & 2))
        FUZZ_CHECK(back == plainText, plainText, back);

    // Whatever the stored text holds (it may have been edited by hand), reading it back is safe.
    (void)UnscrambleText(fuzz::text(plain, true), textKey);
    return 0;
}
