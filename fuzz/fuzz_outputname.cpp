// OutputName and OutputPath.
//
// Rules:
// - the output name is the input's file name up to its last "." (all of it when it has
//   none), then "." and the extension; it holds no separator when the extension holds none;
// - the output path is FixDoubleBackslashes of the folder (the output folder with Option1,
//   else the input's folder with Option2), a separator and the name: its file name is the
//   output name, and its folder part is the folder joined the same way; with neither option
//   there is no output path;
// - beside a well-formed input (Option2) the output is the input's folder, unchanged, and the
//   output name: no doubled separator is ever added by the join.

#include "conversion/outputname.h"
#include "fuzzinput.h"

namespace
{

bool wellFormedFolder(const QString& folder, PathStyle style)
{
    const QChar sep = separatorOf(style);
    const QString doubled(2, sep);
    if (style == PathStyle::Windows && folder.startsWith(doubled))
        return !folder.mid(2).startsWith(sep) && !folder.mid(2).contains(doubled);
    return !folder.contains(doubled) && !(style == PathStyle::Windows && folder.startsWith(sep));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::uint8_t mode = input.byte();
    const PathStyle style = (mode & 1) ? PathStyle::Windows : PathStyle::Posix;
    const bool utf16 = mode & 2;
    const bool option1 = mode & 4;
    const bool option2 = mode & 8;
    const QString extension = fuzz::text(input.take(input.byte() % 8), utf16);
    const QString outputFolder = fuzz::text(input.take(input.byte()), utf16);
    const QString path = fuzz::text(input.rest(), utf16);
    const QChar sep = separatorOf(style);

    const QString name = OutputName(path, extension, style);
    const QString fileName = FileNameOfPath(path, style);
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? fileName : fileName.left(dot);
    FUZZ_CHECK(name == stem + QLatin1Char('.') + extension, path, name);
    if (!extension.contains(sep))
        FUZZ_CHECK(!name.contains(sep), path, name);

    const std::optional<QString> output =
        OutputPath(path, name, option1, option2, outputFolder, style);
    FUZZ_CHECK(output.has_value() == (option1 || option2), path, output.value_or(QString()));
    if (!output || name.contains(sep))
        return 0;
    const QString folder = option1 ? outputFolder : FolderOfPath(path, style);
    FUZZ_CHECK(FileNameOfPath(*output, style) == name, path, *output);
    FUZZ_CHECK(*output == FixDoubleBackslashes(folder + sep, style) + name, path, *output);
    if (!option1 && !folder.isEmpty() && wellFormedFolder(folder, style))
        FUZZ_CHECK(*output == folder + name, path, *output);
    return 0;
}
