// Every catalogue's captions fit their controls at the window's own font, and widening a box
// for a long caption never puts it over a neighbour: one row per shipped language.
#include "app/widgets/mainwindow.h"
#include "designedplaces.h"
#include "windowfixture.h"

#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

namespace
{

QString captionOf(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control))
        return frame->title();
    return QString();
}

// What the caption of a control needs beyond its box, in pixels; 0 where it fits or there
// is no caption.
int captionOverflow(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return MainWindow::CaptionWidth(button) - button->width();
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        if (frame->title().isEmpty())
            return 0;
        // The title sits indented in the top line with a little padding around it, and
        // leaves as much line at its right.
        return frame->fontMetrics().horizontalAdvance(frame->title()) + 20 - frame->width();
    }
    if (auto* list = qobject_cast<QTreeView*>(control)) {
        const QHeaderView* header = list->header();
        const QString title = list->model()->headerData(0, Qt::Horizontal).toString();
        return header->fontMetrics().horizontalAdvance(title) + 8 - header->sectionSize(0);
    }
    return 0;
}

} // namespace

class TestCaptionsFit : public QObject, private WindowFixture
{
    Q_OBJECT

  private slots:
    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("catalogue");
        const QStringList catalogues =
            QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("quorvane_*.qm")});
        QVERIFY2(catalogues.size() >= 10, "the program carries its ten catalogues");
        for (const QString& file : catalogues)
            QTest::newRow(qPrintable(file.sliced(9).chopped(3))) << file;
    }

    void everyCaptionFits()
    {
        QFETCH(QString, catalogue);
        QTranslator translator;
        QVERIFY(translator.load(catalogue, QStringLiteral(":/i18n")));
        QCoreApplication::installTranslator(&translator);
        makeWindow();
        QCOMPARE(w_->size(), QSize(MainWindow::ClientWidth, MainWindow::ClientHeight));

        QStringList faults;
        for (const DesignedPlace& place : DesignedPlaces) {
            QWidget* widget = control(place.name);
            QVERIFY(widget);
            if (const int over = captionOverflow(widget); over > 0)
                faults << QStringLiteral("%1 is %2 px too narrow for \"%3\"")
                              .arg(QLatin1String(place.name), QString::number(over),
                                   captionOf(widget));
            // Inside its container, and over no neighbour more than the designed boxes.
            const QRect box = widget->geometry();
            if (!widget->parentWidget()->rect().contains(box))
                faults << QStringLiteral("%1 leaves its container").arg(QLatin1String(place.name));
            for (const DesignedPlace& other : DesignedPlaces) {
                if (&other == &place || qstrcmp(other.container, place.container) != 0)
                    continue;
                const QRect shared = box.intersected(control(other.name)->geometry());
                if (shared != place.pixels.intersected(other.pixels))
                    faults << QStringLiteral("%1 overlaps %2")
                                  .arg(QLatin1String(place.name), QLatin1String(other.name));
            }
        }
        dropWindow();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(TestCaptionsFit)
#include "tst_gui_captionsfit.moc"
