// OutputName and OutputPath.
//
// Rules:
// - the output name is the input's file name up to its last "." (all of it when it has
//   none), then "." and the extension; it holds no separator when the extension holds none;
// - the output path is the folder (the output folder, or the input's own folder) joined to the
//   name: its file name is the output name, and its folder part is the folder without its
//   trailing separators and exactly one separator; with no save location there is no path;
// - beside an input whose folder does not end in a doubled separator, the output is that
//   folder, unchanged, and the output name: the join never adds a doubled separator.

#include "conversion/outputname.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const bool utf16 = mode & 2;
    const SaveLocation location = (mode & 4)   ? SaveLocation::Folder
                                  : (mode & 8) ? SaveLocation::BesideInput
                                               : SaveLocation::None;
    const QString extension = fuzz::text(input.take(input.byte() % 8), utf16);
    const QString outputFolder = fuzz::text(input.take(input.byte()), utf16);
    const QString path = fuzz::text(input.rest(), utf16);
    const PathStyle style = PathStyle::Posix;
    const QChar sep = separatorOf(style);

    const QString name = OutputName(path, extension, style);
    const QString fileName = FileNameOfPath(path, style);
    // The name is a stem, "." and the extension; the stem begins the file name and what it
    // leaves of the file name is nothing (no "." at all) or one "." and what follows the last.
    const QString ending = QLatin1Char('.') + extension;
    FUZZ_CHECK(name.endsWith(ending), path, name);
    const QString stem = name.left(name.size() - ending.size());
    // (startsWith() would call an empty stem no prefix of a null file name.)
    FUZZ_CHECK(fileName.left(stem.size()) == stem, path, name);
    const QString cut = fileName.mid(stem.size());
    FUZZ_CHECK(cut.isEmpty() ? !fileName.contains(QLatin1Char('.'))
                             : cut.startsWith(QLatin1Char('.')) && cut.count(QLatin1Char('.')) == 1,
               path, name);
    if (!extension.contains(sep))
        FUZZ_CHECK(!name.contains(sep), path, name);

    const std::optional<QString> output = OutputPath(path, name, location, outputFolder);
    FUZZ_CHECK(output.has_value() == (location != SaveLocation::None), path,
               output.value_or(QString()));
    if (!output || name.contains(sep))
        return 0;
    const QString folder =
        location == SaveLocation::Folder ? outputFolder : FolderOfPath(path, style);
    FUZZ_CHECK(FileNameOfPath(*output, style) == name, path, *output);
    if (folder.isEmpty()) {
        FUZZ_CHECK(*output == name, path, *output);
        return 0;
    }
    FUZZ_CHECK(*output == WithoutTrailingSeparators(folder, style) +
                              (WithoutTrailingSeparators(folder, style) == QString(sep)
                                   ? QString()
                                   : QString(sep)) +
                              name,
               path, *output);
    if (location == SaveLocation::BesideInput && !folder.endsWith(QString(2, sep)))
        FUZZ_CHECK(*output == folder + name, path, *output);
    return 0;
}
