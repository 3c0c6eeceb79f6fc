#include "conversion/outputname.h"

QString OutputName(const QString& inputPath, const QString& extension, PathStyle style)
{
    const QString name = FileNameOfPath(inputPath, style);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    return stem + QLatin1Char('.') + extension;
}

std::optional<QString> OutputPath(const QString& inputPath, const QString& outputName, bool option1,
                                  bool option2, const QString& outputFolder, PathStyle style)
{
    const QChar sep = separatorOf(style);
    if (option1)
        return FixDoubleBackslashes(outputFolder + sep + outputName, style);
    if (option2)
        return FixDoubleBackslashes(FolderOfPath(inputPath, style) + sep + outputName, style);
    return std::nullopt;
}
