/*
 * Derives the output's name, extension and muxer from the chosen format, and joins the name to the
 * folder the save location picks.
 */
#include "conversion/outputname.h"

QString OutputName(const QString& inputPath, const QString& extension, PathStyle style)
{
    const QString name = FileNameOfPath(inputPath, style);
    // Only the file name is searched, so a dot in a folder name is never taken; ".hidden" gives
    // ".avi".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    return stem + QLatin1Char('.') + extension;
}

QString OutputExtension(OutputFormat format)
{
    return format == OutputFormat::Avi ? QStringLiteral("avi") : QStringLiteral("mpg");
}

QString OutputMuxer(OutputFormat format)
{
    return format == OutputFormat::Avi ? QStringLiteral("avi") : QStringLiteral("mpeg");
}

std::optional<QString> OutputPath(const QString& inputPath, const QString& outputName,
                                  SaveLocation location, const QString& outputFolder)
{
    switch (location) {
    case SaveLocation::Folder:
        return JoinPath(outputFolder, outputName);
    case SaveLocation::BesideInput:
        return JoinPath(FolderOfPath(inputPath), outputName);
    case SaveLocation::None:
        break;
    }
    // Reached for None and for any value outside the enum.
    return std::nullopt;
}
