#pragma once

// A conversion run on scripted fakes: Form1 with a fake child process that answers each
// converter the run starts.

#include "conversion/conversionrun.h"
#include "conversion/failurereason.h"
#include "converterarguments.h"
#include "rawfiles.h"
#include "testform.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <functional>

namespace fakerun
{

using namespace support;

inline const QString Title = QStringLiteral("Quorvane");
inline const QString NoFiles = QStringLiteral("No files added.");
inline const QString NoFolder =
    QStringLiteral("Folder does not exist. Please select another folder.");
inline const QString NotFound = QStringLiteral("ffmpeg was not found. Please install ffmpeg.");
inline const QString Ffmpeg = QStringLiteral("/usr/bin/ffmpeg");

// The names in a folder, hidden ones included.
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A Form1 on fakes. Each converter the run starts is answered by the script: by default it
// writes its output and ends with 0.
struct Run {
    QTemporaryDir files;
    std::unique_ptr<TestForm> t = std::make_unique<TestForm>();
    QString in = files.filePath("in");
    QString out = files.filePath("out");
    struct Start {
        double value;
        QString text;
        Pointer pointer;
        bool converting;
        QString tooltipState;
        QString temporary;                 // the converter's file, where it stands then
        QFileDevice::Permissions workMode; // of the folder it is in
    };
    QList<Start> starts;
    QList<Pointer> pointerChanges;
    // Answers the converter of file `index` (0-based); the default writes and ends with 0.
    std::function<void(int index, const FakeChildProcess::Call&)> answer;

    Run()
    {
        QDir().mkpath(in);
        QDir().mkpath(out);
        t->child.foundProgram = Ffmpeg;
        controls().setAppTitle(Title);
        controls().setOutputFolder(out);
        controls().setLocationSelected(SaveLocation::Folder, true);
        QObject::connect(&controls(), &FormState::pointerChanged, &controls(),
                         [this](Pointer shape) { pointerChanges << shape; });
    }
    FormState& controls() { return t->controls(); }
    InputQueue& list() { return t->list(); }
    ConversionRun& conversion() { return t->form->conversion(); }
    FakeChildProcess& child() { return t->child; }
    QString input(const QString& name)
    {
        const QString path = in + "/" + name;
        if (!writeRaw(path))
            qFatal("cannot write %s", qPrintable(path));
        list().addPath(path);
        return path;
    }
    // What each converter writes, and how it ends.
    void convert(const FakeChildProcess::Call& call, int exitCode = 0,
                 const QByteArray& bytes = "converted", const QStringList& lines = {})
    {
        if (!bytes.isNull())
            QVERIFY(writeRaw(call.pathOf(call.arguments.last()), bytes));
        child().finishWithExitCode(exitCode, lines);
    }
    // Presses "Start Converting" and answers every converter until the run has ended.
    bool press()
    {
        qsizetype answered = child().calls.size();
        t->form->PushButton2_Click();
        QElapsedTimer timer;
        timer.start();
        while (conversion().isConverting()) {
            if (timer.hasExpired(20000))
                return false;
            if (child().running() && child().calls.size() > answered) {
                answered = child().calls.size();
                starts << Start{controls().progressValue(),
                                controls().progressText(),
                                controls().pointer(),
                                controls().converting(),
                                {},
                                child().calls.last().pathOf(child().calls.last().arguments.last()),
                                {}};
                starts.last().workMode =
                    QFileInfo(QFileInfo(starts.last().temporary).path()).permissions();
                const int index = int(answered) - 1;
                if (answer)
                    answer(index, child().calls.last());
                else
                    convert(child().calls.last());
            }
            QCoreApplication::processEvents();
        }
        return true;
    }
    QStringList messageTexts() const
    {
        QStringList texts;
        for (const auto& m : t->dialogs.messages)
            texts << m.text;
        return texts;
    }
    QString failed(int of, const QStringList& lines) const
    {
        return QString("Done.\n%1 of %2 %3 failed:\n")
                   .arg(lines.size())
                   .arg(of)
                   .arg(of == 1 ? "file" : "files") +
               lines.join("\n");
    }
};

} // namespace fakerun
