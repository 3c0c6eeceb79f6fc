#include "app/formload.h"

#include "app/apptitle.h"
#include "app/desktopfolder.h"
#include "app/formstate.h"
#include "app/listmodel.h"
#include "app/pointerimage.h"
#include "app/skin.h"
#include "filelist/samplefiles.h"
#include "platform/apperror.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/filesystem.h"
#include "platform/guardedroutine.h"
#include "platform/settings.h"

namespace
{

// The step numbers the error report quotes.
enum Line {
    ApplyTheSkin = 100,
    SetCaption = 102,
    TestHandPointer = 104,
    LoadHandPointer = 106,
    OpenHomePage = 108,
    RecordSamples = 110,
    AddColumn = 132,
    SetColumnWidth = 134,
    RestoreOutputFolder = 136,
    RestoreOption1 = 138,
    RestoreOption2 = 140,
    TestOption1 = 142,
    EnableFrame2 = 144,
    DisableFrame2 = 146,
};

} // namespace

void FormLoad::Form_Load()
{
    FormState& controls = state_;
    Settings& settings = settings_;
    GuardedRoutine g(platform_.dialogs, QLatin1String(Location));

    g.step(ApplyTheSkin, [&] { ApplySkin(state_, platform_.styleSheets, programFolder_); });

    // The window takes its icon from the resources as it is built.
    g.step(SetCaption, [&] {
        controls.setCaption(QStringLiteral("Quorvane"));
        controls.setAppTitle(ShortenedTitle(QLatin1String(ProductTitle)));
    });

    const QString handPointer = programFolder_ + QLatin1Char('/') + QLatin1String(HandPointerFile);
    if (g.test(TestHandPointer, [&] { return FileSystem::PathExists(handPointer); }))
        g.step(LoadHandPointer,
               [&] { controls.setHandCursorImage(ReadPointerImage(handPointer)); });

    g.step(OpenHomePage, [&] { openHomePageSometimes(); });

    if (g.test(RecordSamples,
               [&] { return settings.Get(QStringLiteral("Snapshot"), QString()).isEmpty(); }))
        g.step(RecordSamples, [&] { samples_.BuildSampleSnapshot(); });

    g.step(AddColumn, [&] { list_.addColumn(QLatin1String(ListModel::ColumnTitle)); });
    g.step(SetColumnWidth, [&] { list_.setColumnWidthTwips(1, 7000); });

    // Setting these raises their change and click handlers, which store the same values back.
    g.step(RestoreOutputFolder, [&] {
        controls.setText1(settings.Get(QStringLiteral("Output Folder"), DesktopFolder()));
    });
    g.step(RestoreOption1, [&] {
        controls.setOption1(
            Settings::toBool(settings.Get(QStringLiteral("Option1"), QStringLiteral("1"))));
    });
    g.step(RestoreOption2, [&] {
        controls.setOption2(
            Settings::toBool(settings.Get(QStringLiteral("Option2"), QStringLiteral("0"))));
    });

    if (g.test(TestOption1, [&] { return controls.option1(); }))
        g.step(EnableFrame2, [&] { controls.setFrame2Enabled(true); });
    else
        g.step(DisableFrame2, [&] { controls.setFrame2Enabled(false); });
}

void FormLoad::openHomePageSometimes()
{
    Clock& clock = platform_.clock;
    clock.seedFromTime();
    if (clock.randomInt(1, 100) != 7)
        return;
    if (!platform_.desktop.openUrl(QLatin1String(HomePage)))
        throw AppError(AppError::FileNotFound,
                       QStringLiteral("Cannot open %1").arg(QLatin1String(HomePage)));
}
