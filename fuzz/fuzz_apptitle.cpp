// ShortenedTitle.
//
// Rules: the title is cut at its last space at least once, and again while it is longer than
// 40 characters; a title that runs out of spaces first is used whole. So the result is the
// whole title when it has no space or its first word alone is longer than 40 characters, and
// otherwise the title up to its last space at or before position 40 (counting from 0): never
// longer than 40, always a prefix that stopped at a space.

#include "app/apptitle.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const bool utf16 = input.byte() & 1;
    const QString title = fuzz::text(input.rest(), utf16);
    const QString shortened = ShortenedTitle(title);

    constexpr qsizetype Longest = 40;
    const QChar space = QLatin1Char(' ');
    const qsizetype first = title.indexOf(space);
    if (first < 0 || first > Longest) {
        FUZZ_CHECK(shortened == title, title, shortened);
        return 0;
    }
    qsizetype cut = qMin<qsizetype>(title.size() - 1, Longest);
    while (title.at(cut) != space)
        --cut;
    FUZZ_CHECK(shortened == title.left(cut), title, shortened);
    FUZZ_CHECK(shortened.size() <= Longest, title, shortened);
    return 0;
}
