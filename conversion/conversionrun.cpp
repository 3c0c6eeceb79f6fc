#include "conversion/conversionrun.h"

#include "conversion/convertercommand.h"
#include "conversion/converterfile.h"
#include "conversion/creeprule.h"
#include "conversion/failuresummary.h"
#include "conversion/outputcheck.h"
#include "conversion/outputname.h"
#include "conversion/pathhelpers.h"
#include "conversion/processrunner.h"
#include "conversion/queuedinputs.h"
#include "platform/fileops.h"

#include <QScopeGuard>
#include <QStringList>

#include <optional>

void ConversionRun::PushButton2_Click()
{
    FormControls& controls = form_.controls;
    ListViewModel& list = form_.list;
    GuardedRoutine guard(form_.services.dialogs, QLatin1String(Location));

    if (guard.test(100, [&] { return isConverting_; }))
        return;
    guard.step(102, [&] { isConverting_ = true; });
    // Back to false on every way out, so a later press can always start a run.
    const auto idle = qScopeGuard([this] { isConverting_ = false; });

    if (guard.test(104, [&] { return list.count() == 0; })) {
        guard.step(182, [&] { showMessage(QStringLiteral("No files added.")); });
        return;
    }
    // The output folder matters only while the output goes into it.
    if (!guard.test(106, [&] { return controls.option2() || FolderExists(controls.text1()); })) {
        guard.step(180, [&] {
            showMessage(QStringLiteral("Folder does not exist. Please select another folder."));
        });
        return;
    }

    guard.step(108, [&] { controls.setPointer(FormControls::PointerBusy); });
    QByteArray bytes;
    guard.step(110, [&] { bytes = ConverterFile::embeddedBytes(); });
    ConverterFile converter;
    guard.step(112, [&] { converter.prepare(bytes); });

    int rowsAtStart = 0;
    guard.step(114, [&] { rowsAtStart = list.count(); });
    queued_.record(list, rowsAtStart);
    int files = 0;
    QStringList failed;
    for (int i = 1; i <= rowsAtStart; ++i) {
        guard.step(116, [&] { form_.services.events.processEvents(); });
        // Rows removed meanwhile: the run ends at the list's end instead of reusing the
        // values of an earlier file.
        if (i > list.count())
            break;
        ++files;
        QString input;
        if (!convertRow(guard, i, converter.path(), input))
            failed << input;
    }

    guard.step(170, [&] { converter.remove(); });
    guard.step(172, [&] { controls.setPointer(FormControls::PointerArrow); });
    guard.step(174, [&] { controls.setProgressValue(0); });
    guard.step(176, [&] { controls.setProgressText(QStringLiteral("Progress Bar")); });
    guard.step(178, [&] { showMessage(FailureSummary(files, failed)); });
}

bool ConversionRun::convertRow(GuardedRoutine& guard, int i, const QString& converterPath,
                               QString& input)
{
    FormControls& controls = form_.controls;
    ListViewModel& list = form_.list;

    guard.step(118, [&] { controls.setPointer(FormControls::PointerBusy); });
    guard.step(120, [&] { controls.setProgressValue(double(i) / double(list.count()) * 100.0); });
    // The row is read once: the output name comes from the very path that is converted.
    guard.step(122, [&] { input = list.text(i); });
    guard.step(124, [&] {
        controls.setProgressText(QStringLiteral("Processing: ") + FileNameOfPath(input));
    });
    guard.step(126, [&] { form_.services.events.processEvents(); });

    QString extension;
    guard.step(128, [&] {
        extension = controls.optAVI() ? QStringLiteral("avi") : QStringLiteral("mpg");
    });
    QString outputName;
    guard.step(134, [&] { outputName = OutputName(input, extension); });
    std::optional<QString> output;
    guard.step(150, [&] {
        output =
            OutputPath(input, outputName, controls.option1(), controls.option2(), controls.text1());
    });
    // No save option selected: there is nowhere to put this file.
    if (!output)
        return false;
    // An input file is never written: neither this row's own file nor another queued one.
    if (IsSameFile(input, *output) || queued_.contains(*output))
        return false;
    // The converter reads only a regular file and writes only a regular file or a new one: a
    // FIFO at either end would hold it, and the run with it, forever.
    if (!FileOps::IsRegularFile(input) || !IsWritableOutput(*output))
        return false;

    ConverterCommand command;
    guard.step(162, [&] { command = MakeConverterCommand(converterPath, input, *output); });
    int exitCode = StartErrorBase;
    guard.step(166, [&] {
        exitCode = RunAndWait(form_.services, command.program, command.arguments, 0, &controls,
                              controls.progressText(), NearestEven(controls.progressValue()),
                              list.count());
    });
    return exitCode == 0 && FileOps::IsRegularFile(*output) && !IsOnFullFileSystem(*output);
}

void ConversionRun::showMessage(const QString& text)
{
    form_.services.dialogs.messageBox(text, form_.controls.appTitle(), Dialogs::Icon::None,
                                      Dialogs::Buttons::Ok);
}
