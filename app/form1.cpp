/*
 * Builds the main window's logic from the platform services and wires its pieces together. The
 * shared queue, control state and application title are handed to each piece at construction.
 * Conversion progress is relayed to the desktop report, settings that fail to save reach the
 * settings notice, and save-location choices reach the output options. Escape and closing stop or
 * end conversion and folder walks in a set order.
 */
#include "app/form1.h"

#include "app/apptitle.h"
#include "platform/programname.h"
#include "platform/settings.h"

// The members are built in the header's declaration order, not in this list's order; appTitle_,
// state_ and queue_ are declared before the members that are given them.
Form1::Form1(Services services, Settings& settings, QString programFolder)
    : programExit_(services.programExit), appTitle_(ShortenedTitle(QLatin1String(ProgramName))),
      model_(queue_), walks_(services.worker, services.dialogs, queue_),
      samples_(services.dialogs, services.desktop, settings, services.events, programFolder,
               appTitle_),
      load_(state_, model_, settings, samples_,
            {services.dialogs, services.desktop, services.clock, services.styleSheets},
            programFolder),
      listEvents_(queue_, model_, state_, services.cursor, programFolder),
      dialogAdder_(services.dialogs, queue_),
      folderAdder_(services.dialogs, settings, walks_, state_, appTitle_), dropAdder_(walks_),
      outputOptions_(settings, services.dialogs, state_),
      conversion_(services.dialogs, services.child, services.fileCalls, state_, state_, appTitle_),
      desktopReport_(services.sleepInhibitor, services.launcher, services.notifier,
                     services.monotonicClock),
      settingsNotice_(services.dialogs, appTitle_)
{
    // Each stage of a conversion run is passed on to the desktop report as it happens.
    connect(&conversion_, &ConversionRun::filesStarting, this,
            [this](int files) { desktopReport_.runStarted(files); });
    connect(&conversion_, &ConversionRun::fileProgress, this,
            [this](double fraction) { desktopReport_.fileProgress(fraction); });
    connect(&conversion_, &ConversionRun::fileDone, this,
            [this](bool converted) { desktopReport_.fileEnded(converted); });
    connect(&conversion_, &ConversionRun::runEnding, this,
            [this](bool stopped) { desktopReport_.runEnded(stopped); });
    // A failed save from the output options and one reported later by the settings both end in the
    // same notice.
    outputOptions_.onNotSaved([this](const QString& path, const QString& reason) {
        settingsNotice_.notSaved(path, reason);
    });
    settings.onNotSavedLater([this](const QString& path, const QString& reason) {
        settingsNotice_.notSaved(path, reason);
    });
    // The shortened title becomes the caption for message boxes that name none.
    state_.setAppTitle(appTitle_);
    // These connections exist before Form_Load, so restoring the options at load also reaches the
    // output options.
    connect(&state_, &FormState::saveLocationChosen, this,
            [this](SaveLocation location) { outputOptions_.onSaveLocationChosen(location); });
    connect(&state_, &FormState::outputFolderChanged, this,
            [this] { outputOptions_.onOutputFolderChanged(); });
}

void Form1::Form_Escape()
{
    // Asked before stop() so the report learns of the stop only while a run is actually under way.
    if (conversion_.isConverting())
        desktopReport_.stopRequested();
    // Called even when nothing runs, and folder walks are stopped in the same step.
    conversion_.stop();
    walks_.stop();
}

void Form1::Form_Unload()
{
    // The report hears of the ending first; the program exit is asked only after the converter and
    // the walks are ended.
    desktopReport_.programEnding();
    conversion_.endNow();
    walks_.endNow();
    programExit_.endNow();
}
