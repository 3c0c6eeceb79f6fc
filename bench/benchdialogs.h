#pragma once

#include "platform/desktop.h"
#include "platform/dialogs.h"

#include <QString>
#include <QStringList>

// Scripted answers for the window's dialogs, so a benchmark clicks through a command the way
// a user would without anyone at the screen. Every message box text is kept: a benchmark that
// meets an error report is not measuring what it claims.
class BenchDialogs : public Dialogs
{
  public:
    QString extension = QStringLiteral("flv"); // the input box's answer
    QString folder;                            // the folder picker's answer
    QStringList messages;

    Answer messageBox(const QString& text, const QString&, Icon, Buttons buttons) override
    {
        messages << text;
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return extension; }
    QStringList openFiles(const OpenFilesSetup&) override { return {}; }
    QString pickFolder(const QString&, const QString&) override { return folder; }
};

// The home page a start may open is not opened while timing.
class BenchDesktop : public Desktop
{
  public:
    bool openUrl(const QString&) override { return true; }
};
