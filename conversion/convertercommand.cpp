#include "conversion/convertercommand.h"

ConverterCommand MakeConverterCommand(const QString& converterPath, const QString& inputPath,
                                      const QString& outputPath)
{
    ConverterCommand command;
    command.program = converterPath;
    command.arguments = {QStringLiteral("-i"), inputPath,
                         QStringLiteral("-r"), QStringLiteral("29.97"),
                         QStringLiteral("-y"), outputPath};
    return command;
}
