#pragma once

#include <QString>
#include <QStringList>

// One converter call: the program and the argument vector that really run, and the
// traditional command-line text, which is only ever shown, never parsed or run.
struct ConverterCommand {
    QString program;
    QStringList arguments;
    QString commandLine;
};

// -i input -r 29.97 -y output
ConverterCommand MakeConverterCommand(const QString& converterPath, const QString& inputPath,
                                      const QString& outputPath);
