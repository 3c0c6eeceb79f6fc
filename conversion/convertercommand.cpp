/*
 * Builds the ffmpeg argument vector for one file. The input is restricted to the listed demuxers
 * and the file protocol, the frame rate is fixed at 29.97, and -y makes ffmpeg overwrite the
 * output path without asking. The caller sets workingFolder itself.
 */
#include "conversion/convertercommand.h"

ConverterCommand MakeConverterCommand(const QString& converterPath, const QString& inputPath,
                                      const QString& outputPath)
{
    ConverterCommand command;
    command.program = converterPath;
    // The input is one local file, read as a video: nothing in it opens another.
    command.arguments = {QStringLiteral("-format_whitelist"),
                         QLatin1String(InputFormats),
                         QStringLiteral("-protocol_whitelist"),
                         QStringLiteral("file"),
                         QStringLiteral("-i"),
                         inputPath,
                         QStringLiteral("-r"),
                         QStringLiteral("29.97"),
                         QStringLiteral("-y"),
                         outputPath};
    return command;
}
