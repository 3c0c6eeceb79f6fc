#include "app/formload.h"

#include "app/apptitle.h"
#include "app/desktopfolder.h"
#include "app/skin.h"
#include "filelist/samplefiles.h"
#include "platform/apperror.h"
#include "platform/fileops.h"
#include "platform/filereader.h"
#include "platform/guardedroutine.h"

#include <QtEndian>

namespace
{

constexpr int InvalidPicture = 481;
// A pointer image is a few kilobytes; anything this big is not one.
constexpr qint64 MaxPointerImageBytes = 16 * 1024 * 1024;

AppError invalidPicture()
{
    return AppError(InvalidPicture, QStringLiteral("Invalid picture"));
}

// An icon directory: reserved 0, type 1 (icon) or 2 (cursor), then one 16-byte entry per
// image.
bool looksLikePointerImage(const QByteArray& bytes)
{
    if (bytes.size() < 6)
        return false;
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    const quint16 reserved = qFromLittleEndian<quint16>(p);
    const quint16 type = qFromLittleEndian<quint16>(p + 2);
    const quint16 count = qFromLittleEndian<quint16>(p + 4);
    return reserved == 0 && (type == 1 || type == 2) && count > 0 &&
           bytes.size() >= 6 + 16 * qsizetype(count);
}

} // namespace

QByteArray ReadPointerImage(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadRegularFile(path, MaxPointerImageBytes);
    if (!bytes || !looksLikePointerImage(*bytes))
        throw invalidPicture();
    return *bytes;
}

void FormLoad::Form_Load()
{
    FormControls& controls = form_.controls;
    Settings& settings = form_.settings;
    GuardedRoutine g(form_.services.dialogs, QLatin1String(Location));

    g.step(100, [&] { ApplySkin(form_); });

    // The window takes its icon from the resources as it is built.
    g.step(102, [&] {
        controls.setCaption(QStringLiteral("Quorvane"));
        controls.setAppTitle(ShortenedTitle(QLatin1String(ProductTitle)));
    });

    const QString handPointer =
        form_.programFolder + QLatin1Char('/') + QLatin1String(HandPointerFile);
    if (g.test(104, [&] { return FileOps::PathExists(handPointer); }))
        g.step(106, [&] { controls.setHandCursorImage(ReadPointerImage(handPointer)); });

    g.step(108, [&] { openHomePageSometimes(); });

    if (g.test(110, [&] { return settings.Get(QStringLiteral("Snapshot"), QString()).isEmpty(); }))
        g.step(110, [&] { samples_.BuildSampleSnapshot(); });

    g.step(132, [&] { form_.list.addColumn(QLatin1String(ListViewModel::ColumnTitle)); });
    g.step(134, [&] { form_.list.setColumnWidthTwips(1, 7000); });

    // Setting these raises their change and click handlers, which store the same values back.
    g.step(136, [&] {
        controls.setText1(settings.Get(QStringLiteral("Output Folder"), DesktopFolder()));
    });
    g.step(138, [&] {
        controls.setOption1(
            Settings::toBool(settings.Get(QStringLiteral("Option1"), QStringLiteral("1"))));
    });
    g.step(140, [&] {
        controls.setOption2(
            Settings::toBool(settings.Get(QStringLiteral("Option2"), QStringLiteral("0"))));
    });

    if (g.test(142, [&] { return controls.option1(); }))
        g.step(144, [&] { controls.setFrame2Enabled(true); });
    else
        g.step(146, [&] { controls.setFrame2Enabled(false); });
}

void FormLoad::openHomePageSometimes()
{
    Clock& clock = form_.services.clock;
    clock.seedFromTime();
    if (clock.randomInt(1, 100) != 7)
        return;
    if (!form_.services.desktop.openUrl(QLatin1String(HomePage)))
        throw AppError(AppError::FileNotFound,
                       QStringLiteral("Cannot open %1").arg(QLatin1String(HomePage)));
}
