/*
 * Runs the main window's load sequence under a GuardedRoutine, tagging each step that can fail
 * with a Line value that the error report quotes. The skin comes first, then the caption, the hand
 * pointer, the occasional home-page visit and the first-run recording of samples. The list's
 * column is set up next, and the saved output options are restored last.
 */
#include "app/formload.h"

#include "app/apptitle.h"
#include "app/desktopfolder.h"
#include "app/formstate.h"
#include "app/listmodel.h"
#include "app/pointerimage.h"
#include "app/skin.h"
#include "app/twips.h"
#include "filelist/samplefiles.h"
#include "platform/apperror.h"
#include "platform/desktop.h"
#include "platform/guardedroutine.h"
#include "platform/pathhelpers.h"
#include "platform/posix/filesystem.h"
#include "platform/programname.h"
#include "platform/randomsource.h"
#include "platform/settings.h"

#include <QCoreApplication>

namespace
{

// The steps that can fail, by the line the error report quotes.
enum Line {
    ApplyTheSkin = 100,
    LoadHandPointer = 106,
    OpenHomePage = 108,
    RecordSamples = 110,
    RestoreOutputFolder = 136,
    RestoreSaveToFolder = 138,
    RestoreSaveBesideInput = 140,
};

// The list's one column, in twips.
constexpr int ColumnWidthTwips = 7000;

} // namespace

void FormLoad::load()
{
    // The location text is passed through unchanged as the report's prefix.
    GuardedRoutine g(platform_.dialogs, QLatin1String(Location));
    g.step(ApplyTheSkin, [&] { ApplySkin(state_, platform_.styleSheets, programFolder_); });
    // The window takes its icon from the resources as it is built.
    state_.setCaption(QLatin1String(ProgramName));

    const QString handPointer = JoinPath(programFolder_, QLatin1String(HandPointerFile));
    // The step runs only when the cursor file exists, so a missing file raises no error.
    if (FileSystem::PathExists(handPointer))
        g.step(LoadHandPointer, [&] { state_.setHandCursorImage(ReadPointerImage(handPointer)); });

    g.step(OpenHomePage, [&] { openHomePageSometimes(); });
    // The check itself runs guarded under the same line; samples are recorded only while no
    // snapshot setting has been saved.
    if (g.test(RecordSamples, [&] { return settings_.text(Setting::Snapshot).isEmpty(); }))
        g.step(RecordSamples, [&] { samples_.recordSamples(); });

    // The column title is translated in the list model's context.
    list_.addColumn(QCoreApplication::translate("ListModel", ListModel::ColumnTitle));
    // The width is kept in twips and converted to pixels for the view.
    list_.setColumnWidth(PixelsOfTwips(ColumnWidthTwips));
    restoreOutputOptions(g);
}

void FormLoad::restoreOutputOptions(GuardedRoutine& g)
{
    // Setting these raises their change and click handlers, which store the same values back.
    g.step(RestoreOutputFolder,
           [&] { state_.setOutputFolder(settings_.text(Setting::OutputFolder, DesktopFolder())); });
    // The two flags are restored one after the other. Starting from Folder, a false SaveToFolder
    // leaves no location; if both flags are true, BesideInput wins.
    g.step(RestoreSaveToFolder, [&] {
        state_.setLocationSelected(SaveLocation::Folder, settings_.flag(Setting::SaveToFolder));
    });
    g.step(RestoreSaveBesideInput, [&] {
        state_.setLocationSelected(SaveLocation::BesideInput,
                                   settings_.flag(Setting::SaveBesideInput));
    });
    // The folder box is enabled only if Folder is still the selected location after both restores.
    state_.setFolderBoxEnabled(state_.locationSelected(SaveLocation::Folder));
}

void FormLoad::openHomePageSometimes()
{
    RandomSource& random = platform_.random;
    // Reseeded on each load, so each start makes a fresh draw.
    random.seedFromTime();
    // Returns unless the draw from 1 to 100 hits one fixed value, which happens on about one start
    // in a hundred.
    if (random.randomInt(1, 100) != 7)
        return;
    // A failure to open the page becomes an AppError, which is reported under the OpenHomePage
    // step.
    if (!platform_.desktop.openUrl(QLatin1String(HomePage)))
        throw AppError(
            AppError::FileNotFound,
            QCoreApplication::translate("FormLoad", "Cannot open %1").arg(QLatin1String(HomePage)));
}
