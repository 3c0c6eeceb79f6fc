#pragma once

#include <QString>
#include <QStringList>

// One converter call: the program and the argument vector that really run.
struct ConverterCommand {
    QString program;
    QStringList arguments;
    int workingFolder = -1; // held open; -1: this program's own
};

// -i input -r 29.97 -y output
ConverterCommand MakeConverterCommand(const QString& converterPath, const QString& inputPath,
                                      const QString& outputPath);
