/*
 * Checks the main window against the form logic it mirrors. init calls makeWindow and cleanup
 * calls dropWindow around each test, so a test that changes the application palette or font
 * rebuilds the window itself to pick that change up. Tests compare each control's place, caption,
 * kind, font and colours with the designed values, then drive FormState setters and check the
 * widgets follow, and send pointer, key and help events to check cues, the focus ring and
 * tooltips. Dialog tests poll for the modal box with a timer, because the call that opens it
 * blocks until it is closed. main doubles as the child process that
 * closingEndsTheRealProcessInsideALongOperation starts.
 */
#include "app/form1.h"
#include "app/widgets/contrast.h"
#include "app/widgets/controlplaces.h"
#include "app/widgets/fileview.h"
#include "app/widgets/focusmark.h"
#include "app/widgets/mainwindow.h"
#include "app/widgets/textprogressbar.h"
#include "app/widgets/windowfont.h"
#include "designedplaces.h"
#include "platform/errorreport.h"
#include "platform/pathcodec.h"
#include "platform/posix/immediateexit.h"
#include "platform/qt/coreeventpump.h"
#include "platform/qt/qtdialogs.h"
#include "pointerfixture.h"
#include "testform.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace
{

// Where an option button's round indicator sits.
const QPoint OnIndicator(8, 8);

} // namespace

// Test cases run as QtTest private slots; the fixture base supplies the window and the control
// lookup used throughout.
class TestMainWindow : public QObject, WindowFixture
{
    Q_OBJECT
  private slots:
    void init() { makeWindow(); }
    void cleanup() { dropWindow(); }

    // Every control sits at its fixed place in the window, inside its container, and there are
    // no others.
    void layout()
    {
        // Each designed entry names a control, its container's object name and its exact pixel
        // rectangle, which must also lie inside the container.
        for (const DesignedPlace& place : DesignedPlaces) {
            QWidget* widget = control(place.name);
            QVERIFY2(widget, place.name);
            QCOMPARE(widget->parentWidget()->objectName(), QLatin1String(place.container));
            QCOMPARE(widget->geometry(), place.pixels);
            QVERIFY(widget->parentWidget()->rect().contains(widget->geometry()));
        }
        // Equal sizes catch a control table with more or fewer entries than the designed one.
        QCOMPARE(std::size(ControlPlaces), std::size(DesignedPlaces));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Frame1") << "Frame1"
                                << "Output Options";
        QTest::newRow("optMPG") << "optMPG"
                                << "Convert To MPEG";
        QTest::newRow("optAVI") << "optAVI"
                                << "Convert To AVI";
        QTest::newRow("PushButton1") << "PushButton1"
                                     << "Add FLV File(s)";
        QTest::newRow("PushButton3") << "PushButton3"
                                     << "Add All FLV File(s) In Folder";
        QTest::newRow("PushButton2") << "PushButton2"
                                     << "Start Converting";
        QTest::newRow("PushButton7") << "PushButton7"
                                     << "Clear List";
        QTest::newRow("PushButton8") << "PushButton8"
                                     << "Load Sample/Example Files";
        QTest::newRow("Frame3") << "Frame3"
                                << "Save Option";
        // Frame2 has an empty title.
        QTest::newRow("Frame2") << "Frame2"
                                << "";
        QTest::newRow("PushButton4") << "PushButton4"
                                     << "...";
        QTest::newRow("Option1") << "Option1"
                                 << "Save results to this folder:";
        QTest::newRow("Option2") << "Option2"
                                 << "Save results in folder of original file";
        QTest::newRow("ProgressBar1") << "ProgressBar1"
                                      << "Progress Bar";
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QWidget* widget = control(qPrintable(name));
        QVERIFY(widget);
        // The caption is read according to the control's kind: a button's text, a group box's
        // title, or the text drawn on the bar.
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), caption);
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            QCOMPARE(frame->title(), caption);
        else if (auto* bar = qobject_cast<QProgressBar*>(widget))
            QCOMPARE(bar->text(), caption);
        else
            QFAIL("unexpected kind of control");
    }

    void kinds()
    {
        QVERIFY(control<FileView>("ListView1"));
        QVERIFY(control<QProgressBar>("ProgressBar1"));
        QVERIFY(control<QLineEdit>("Text1"));
        for (const char* name : {"Frame1", "Frame2", "Frame3"})
            QVERIFY(control<QGroupBox>(name));
        for (const char* name : {"optMPG", "optAVI", "Option1", "Option2"})
            QVERIFY(control<QRadioButton>(name));
        for (const char* name : {"PushButton1", "PushButton2", "PushButton3", "PushButton4",
                                 "PushButton7", "PushButton8"})
            QVERIFY(control<QPushButton>(name));
        // Four option buttons and six push buttons make ten, so the window has no button beyond
        // the ones checked above.
        QCOMPARE(w_->findChildren<QAbstractButton*>().size(), 10);
    }

    void windowIsFixedWithoutMaximize()
    {
        showWindow();
        // The minimum, the maximum and the current size are all the same, so the window cannot be
        // resized.
        QCOMPARE(w_->size(), QSize(536, 520));
        QCOMPARE(w_->minimumSize(), QSize(536, 520));
        QCOMPARE(w_->maximumSize(), QSize(536, 520));
        const Qt::WindowFlags flags = w_->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowTitleHint);
    }

    void fontsAndToolTip()
    {
        const QString family = WindowFontFamily();
        QVERIFY(family == QLatin1String("Arial") || family == QLatin1String("Liberation Sans"));
        QCOMPARE(w_->font().family(), family);
        QVERIFY(w_->font().bold());
        QCOMPARE(w_->font().pointSizeF(), 9.0);
        for (const char* name : {"ListView1", "Frame1", "optMPG", "Option2", "Text1"}) {
            QCOMPARE(control(name)->font().pointSizeF(), 9.0);
            QVERIFY(control(name)->font().bold());
        }
        for (const char* name : {"PushButton1", "PushButton4", "PushButton8"}) {
            const QFont font = control(name)->font();
            QCOMPARE(font.family(), family);
            // These three buttons use a larger size than the rest of the window, with the same
            // family and bold weight.
            QCOMPARE(font.pointSizeF(), 11.25);
            QVERIFY(font.bold());
        }
        QCOMPARE(control("ListView1")->toolTip(),
                 QStringLiteral("Drag and drop files here. Double-click item to remove it. Move | "
                                "line to right and out of window to reveal full names."));
    }

    void colours()
    {
        const QPalette system = QApplication::palette();
        // Reads whatever colour the widget's own background role resolves to in its palette.
        const auto background = [](QWidget* w) { return w->palette().color(w->backgroundRole()); };
        QCOMPARE(background(w_.get()), QColor(Qt::white));
        QVERIFY(w_->autoFillBackground());
        for (const char* name : {"Frame1", "Frame2", "Frame3", "Option1", "Option2"})
            QCOMPARE(background(control(name)), QColor(Qt::white));
        for (const char* name : {"optMPG", "optAVI"})
            QCOMPARE(background(control(name)), system.color(QPalette::HighlightedText));
        for (const char* name : {"PushButton1", "PushButton4"}) {
            QCOMPARE(control(name)->palette().color(QPalette::Button), QColor(Qt::white));
            QCOMPARE(control(name)->palette().color(QPalette::ButtonText),
                     system.color(QPalette::ButtonText));
        }
        // The skin's colours: the button face for the window, frames and option buttons.
        t_->controls().setSkinColours(true);
        const QColor face = system.color(QPalette::Button);
        QCOMPARE(background(w_.get()), face);
        for (const char* name :
             {"Frame1", "Frame2", "Frame3", "Option1", "Option2", "optMPG", "optAVI"})
            QCOMPARE(background(control(name)), face);
        QCOMPARE(control("PushButton1")->palette().color(QPalette::Button), QColor(Qt::white));
    }

    // Under a dark desktop palette, with and without the skin, every background the window
    // sets carries a text colour that reads on it.
    void coloursUnderADarkPalette_data()
    {
        QTest::addColumn<bool>("skin");
        QTest::newRow("without the skin") << false;
        QTest::newRow("with the skin") << true;
    }
    void coloursUnderADarkPalette()
    {
        QFETCH(bool, skin);
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        const QColor window(42, 46, 50), view(27, 30, 32), button(49, 54, 59), text(252, 252, 252);
        for (const auto& [role, colour] :
             std::initializer_list<std::pair<QPalette::ColorRole, QColor>>{
                 {QPalette::Window, window},
                 {QPalette::WindowText, text},
                 {QPalette::Base, view},
                 {QPalette::Text, text},
                 {QPalette::Button, button},
                 {QPalette::ButtonText, text},
                 {QPalette::Highlight, QColor(61, 174, 233)},
                 {QPalette::HighlightedText, text}})
            dark.setColor(role, colour);
        // Set before the window is rebuilt, so the new window is made under the dark palette.
        QApplication::setPalette(dark);
        dropWindow();
        makeWindow();
        t_->controls().setSkinColours(skin);
        QList<QWidget*> widgets = w_->findChildren<QWidget*>();
        widgets << w_.get();
        for (QWidget* w : std::as_const(widgets)) {
            // Only buttons, group boxes and the window itself are checked.
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QGroupBox*>(w) && w != w_.get())
                continue;
            const QPalette& p = w->palette();
            const QColor background = p.color(w->backgroundRole());
            // The widget's own foreground and WindowText are both measured against its background,
            // since either may be used to draw its text.
            for (const QPalette::ColorRole role : {w->foregroundRole(), QPalette::WindowText}) {
                const double ratio = ContrastRatio(p.color(role), background);
                QVERIFY2(
                    ratio >= TextContrast,
                    qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                   .arg(w->objectName(), p.color(role).name(), background.name())
                                   .arg(ratio)));
            }
        }
        // Without the skin the window follows the palette: its base colour, not white.
        if (!skin)
            QCOMPARE(w_->palette().color(w_->backgroundRole()), view);
        else
            QCOMPARE(w_->palette().color(w_->backgroundRole()), button);
        // The window is dropped before the light palette comes back, so later tests build under
        // the usual palette.
        dropWindow();
        QApplication::setPalette(light);
    }

    // The focused control has a ring of two pixels or more around it that stands out from
    // the window by 3:1, from the start on; with the skin, the skin marks the focus.
    void focusMark()
    {
        showWindow();
        auto* list = control("ListView1");
        QCOMPARE(QApplication::focusWidget(), list);
        auto* mark = w_->findChild<FocusMark*>();
        QVERIFY(mark);
        // The ring must enclose the focused widget, be at least FocusMark::Width wider on each
        // side, stand out from the parent's background by MarkContrast, and actually be painted,
        // checked by reading one pixel of a grab ten pixels below its corner.
        const auto ringAround = [&](QWidget* w) {
            QTRY_VERIFY(mark->isVisible());
            QCOMPARE(mark->marked(), w);
            const QRect inner(w->mapTo(w_.get(), QPoint(0, 0)), w->size());
            QVERIFY(mark->geometry().contains(inner));
            QVERIFY(mark->geometry().width() - inner.width() >= 2 * FocusMark::Width);
            QVERIFY(FocusMark::Width >= 2);
            const QWidget* around = w->parentWidget();
            const QColor background = around->palette().color(around->backgroundRole());
            QVERIFY(ContrastRatio(mark->colour(), background) >= MarkContrast);
            // The ring is drawn: its pixels have the mark's colour.
            const QImage shot = w_->grab().toImage();
            QCOMPARE(QColor(shot.pixel(mark->geometry().topLeft() + QPoint(0, 10))),
                     mark->colour());
        };
        ringAround(list);
        // Two Tabs from the list reach PushButton1; the second is sent to whatever took focus
        // after the first.
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("PushButton1"));
        ringAround(control("PushButton1"));
        // Focus set from code, not from the keyboard, must move the ring as well.
        control("Text1")->setFocus();
        ringAround(control("Text1"));
        t_->controls().setSkinColours(true);
        // With the skin on, the mark is hidden.
        QVERIFY(!mark->isVisible());
    }

    // Captions fit their boxes with the window's font (Arial, or Liberation Sans with the
    // same metrics) whatever the desktop's default font; a wider font grows the box.
    void captionsFit()
    {
        const QFont desktop = QApplication::font();
        // The window is built under a large desktop font, which is then put back, so any fit has
        // to come from the window's own font.
        QApplication::setFont(QFont(desktop.family(), 16));
        dropWindow();
        makeWindow();
        QApplication::setFont(desktop);
        for (QAbstractButton* b : w_->findChildren<QAbstractButton*>())
            QVERIFY2(MainWindow::CaptionWidth(b) <= b->width(), qPrintable(b->objectName()));
        for (QGroupBox* f : w_->findChildren<QGroupBox*>())
            QVERIFY(f->fontMetrics().horizontalAdvance(f->title()) + 20 <= f->width());
        // The boxes keep their sizes where the font fits.
        QCOMPARE(control("Option2")->width(), 241);     // 3615 twips
        QCOMPARE(control("PushButton3")->width(), 256); // 3840 twips

        QFont wide(QStringLiteral("DejaVu Sans"));
        wide.setPointSizeF(11);
        wide.setBold(true);
        wide.setStretch(QFont::Expanded);
        auto* option2 = control<QRadioButton>("Option2");
        option2->setFont(wide);
        // An expanded bold font makes the caption wider than the box, so fitCaptions has something
        // to grow.
        QVERIFY(MainWindow::CaptionWidth(option2) > option2->width());
        w_->fitCaptions();
        // The option grows to exactly its caption's width and still ends inside its container.
        QCOMPARE(option2->width(), MainWindow::CaptionWidth(option2));
        QVERIFY(option2->geometry().right() < option2->parentWidget()->width());

        // A button beside another grows only up to the gutter before it.
        auto* left = control<QPushButton>("PushButton1");
        const QRect right = control("PushButton3")->geometry();
        left->setFont(wide);
        left->setText(left->text().repeated(3));
        w_->fitCaptions();
        // QRect::right is left + width - 1, so with an 8-pixel gutter the left button's last pixel
        // is one before right.left() - 8: if PushButton3 starts at x, the left button ends at x -
        // 9.
        QCOMPARE(left->geometry().right(), right.left() - 8 - 1);
    }

    // The list's tip, over the list's right end or its header, lies on the window.
    void listToolTipStaysOnTheWindow()
    {
        showWindow();
        auto* list = control<FileView>("ListView1");
        const QRect window(w_->mapToGlobal(QPoint(0, 0)), w_->size());
        for (QWidget* over : {list->viewport(), list->header()->viewport()}) {
            // Three pixels from the right edge and halfway down, where a tip placed naively would
            // run past the window.
            const QPoint at(over->width() - 3, over->height() / 2);
            QHelpEvent help(QEvent::ToolTip, at, over->mapToGlobal(at));
            QApplication::sendEvent(over, &help);
            QTRY_VERIFY(QToolTip::isVisible());
            QWidget* tip = nullptr;
            // The tip is found as the visible top-level widget whose class is QTipLabel.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible())
                    tip = top;
            QVERIFY(tip);
            QVERIFY2(
                tip->x() >= window.left() && tip->geometry().right() <= window.right(),
                qPrintable(QStringLiteral("tip at %1, %2 wide").arg(tip->x()).arg(tip->width())));
            // The shown tip may be wrapped; joined with spaces its lines must give the list's
            // tooltip text.
            QCOMPARE(QToolTip::text().split(QLatin1Char('\n')).join(QLatin1Char(' ')),
                     QLatin1String(FileView::ToolTipText));
            QToolTip::hideText();
        }
    }

    void accessibleNames()
    {
        QCOMPARE(control("ListView1")->accessibleName(), QStringLiteral("FLV File(s)"));
        QCOMPARE(control("Text1")->accessibleName(), QStringLiteral("Output folder"));
        QCOMPARE(control("ProgressBar1")->accessibleName(), QStringLiteral("Progress Bar"));
        t_->controls().setProgressText(QStringLiteral("Processing: clip.flv"));
        // The bar's accessible name follows the progress text.
        QCOMPARE(control("ProgressBar1")->accessibleName(), QStringLiteral("Processing: clip.flv"));
    }

    // A name is shown escaped in the list's row, the bar and what a screen reader reads of
    // both; the queue keeps the real path for the conversion.
    void namesShownEscaped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("right-to-left override") << QString("/v/invoice") + QChar(0x202E) + "fdp.exe.flv" << "/v/invoice\\u202Efdp.exe.flv";
        QTest::newRow("line break") << "/v/two\nlines.flv" << "/v/two\\u000Alines.flv";
        QTest::newRow("tab") << "/v/a\tb.flv" << "/v/a\\u0009b.flv";
        QTest::newRow("bytes that are not UTF-8") << PathCodec::decode("/v/caf\xe9 \xff.flv") << "/v/caf\\xE9 \\xFF.flv";
        QTest::newRow("plain") << "/v/Ünïcødé 映像 100%p.flv" << "/v/Ünïcødé 映像 100%p.flv";
        // clang-format on
    }
    void namesShownEscaped()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        showWindow();
        t_->list().addPath(path);
        // The queue keeps the real path; only what is shown is escaped.
        QCOMPARE(t_->list().rows(), QStringList{path});

        auto* view = control<FileView>("ListView1");
        QCOMPARE(view->model()->index(0, 0).data(Qt::DisplayRole).toString(), shown);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
        QVERIFY(list);
        // Collects the names a screen reader gets for the list's children, the header cell first
        // and then the row.
        const auto read = [list] { // the header's cell, then the row's
            QStringList names;
            for (int i = 0; i < list->childCount(); ++i)
                names << list->child(i)->text(QAccessible::Name);
            return names;
        };
        // The view lays out its rows on its next turn.
        QTRY_COMPARE(read().size(), 2);
        QCOMPARE(read().last(), shown);

        // The text a run gives the bar while it converts the file.
        t_->controls().setProgressText(QStringLiteral("Processing: ") +
                                       path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        const QString barText = QStringLiteral("Processing: ") + shown.mid(3);
        auto* bar = control<TextProgressBar>("ProgressBar1");
        QCOMPARE(bar->text(), barText);
        QCOMPARE(bar->accessibleName(), barText);
        QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Name), barText);
    }

    void mirrorsTheControlsState()
    {
        FormState& c = t_->controls();
        c.setCaption(QStringLiteral("Quorvane"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Quorvane"));

        // Stored values that both read false leave neither option selected.
        c.setLocationSelected(SaveLocation::Folder, false);
        c.setLocationSelected(SaveLocation::BesideInput, false);
        QVERIFY(!control<QRadioButton>("Option1")->isChecked());
        QVERIFY(!control<QRadioButton>("Option2")->isChecked());
        // Disabling the folder box disables the frame, the text box and the browse button
        // together.
        c.setFolderBoxEnabled(false);
        QVERIFY(!control("Frame2")->isEnabled());
        QVERIFY(!control("Text1")->isEnabled());
        QVERIFY(!control("PushButton4")->isEnabled());
        c.setFolderBoxEnabled(true);
        QVERIFY(control("Text1")->isEnabled());

        c.setOutputFolder(QStringLiteral("/home/a/out/"));
        QCOMPARE(control<QLineEdit>("Text1")->text(), QStringLiteral("/home/a/out/"));

        c.setProgressValue(42.4);
        c.setProgressText(QStringLiteral("Processing: 100%p %v.flv"));
        auto* bar = control<QProgressBar>("ProgressBar1");
        // The bar holds whole numbers: 42.4 is shown as 42.
        QCOMPARE(bar->value(), 42);
        // The %p and %v in the text are kept literally, not replaced as a QProgressBar format
        // would replace them.
        QCOMPARE(bar->text(), QStringLiteral("Processing: 100%p %v.flv"));
        QVERIFY(bar->isTextVisible());
    }

    void pointerShapes()
    {
        FormState& c = t_->controls();
        c.setPointer(Pointer::Busy);
        QCOMPARE(w_->cursor().shape(), Qt::WaitCursor);
        // Until a hand image is loaded, the hand pointer shows as the arrow.
        c.setPointer(Pointer::Hand); // no image loaded: the arrow
        QCOMPARE(w_->cursor().shape(), Qt::ArrowCursor);
        c.setHandCursorImage(tinyCursor(4, 1, 2));
        QCOMPARE(w_->cursor().shape(), Qt::BitmapCursor);
        // The hot spot and pixmap size come from the image just loaded, so the window shows that
        // image rather than a stock shape.
        QCOMPARE(w_->cursor().hotSpot(), QPoint(1, 2));
        QCOMPARE(w_->cursor().pixmap().size(), QSize(4, 4));
        c.setPointer(Pointer::Arrow);
        QCOMPARE(w_->cursor().shape(), Qt::ArrowCursor);
    }

    void pointerMovesGiveCues_data()
    {
        QTest::addColumn<QString>("name"); // empty: the window's background
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("cue"); // -1: none
        QTest::addColumn<bool>("frame2Enabled");
        QTest::newRow("button") << "PushButton1" << QPoint(10, 10) << int(CueElement::Button)
                                << true;
        QTest::newRow("button in frame")
            << "PushButton4" << QPoint(5, 5) << int(CueElement::Button) << true;
        QTest::newRow("frame") << "Frame3" << QPoint(500, 100) << int(CueElement::Frame) << true;
        QTest::newRow("inner frame") << "Frame2" << QPoint(3, 45) << int(CueElement::Frame) << true;
        QTest::newRow("option") << "Option2" << QPoint(60, 8) << int(CueElement::Option) << true;
        QTest::newRow("text box") << "Text1" << QPoint(20, 10) << int(CueElement::TextBox) << true;
        QTest::newRow("background") << "" << QPoint(4, 300) << int(CueElement::Background) << true;
        QTest::newRow("list") << "ListView1" << QPoint(200, 100) << int(CueElement::List) << true;
        // Moves over the format options and the progress bar give no cue at all.
        QTest::newRow("format option: none") << "optMPG" << QPoint(60, 8) << -1 << true;
        QTest::newRow("progress bar: none") << "ProgressBar1" << QPoint(200, 10) << -1 << true;
        // A disabled control passes the move on to its container.
        QTest::newRow("disabled text box")
            << "Text1" << QPoint(20, 10) << int(CueElement::Frame) << false;
    }
    void pointerMovesGiveCues()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, at);
        QFETCH(int, cue);
        QFETCH(bool, frame2Enabled);
        t_->controls().setFolderBoxEnabled(frame2Enabled);
        showWindow();
        QWidget* target = name.isEmpty() ? w_.get() : control(qPrintable(name));
        QVERIFY(target);
        // The pointer starts on the window and the test waits, so the move onto the target is a
        // fresh move.
        QTest::mouseMove(w_.get(), QPoint(1, 1));
        QTest::qWait(20);
        // The pointer starts as the one the cue would not give, so every cue shows.
        const bool button = cue == int(CueElement::Button);
        // A button cue gives the hand and every other cue gives the arrow, so starting from the
        // opposite pointer makes any cue show up as a pointerChanged signal.
        t_->controls().setPointer(button ? Pointer::Arrow : Pointer::Hand);
        QSignalSpy changes(&t_->controls(), &FormState::pointerChanged);
        QTest::mouseMove(target, at);
        QTest::qWait(20);
        // With no cue, no signal fires and the hand set above stays.
        if (cue < 0) {
            QCOMPARE(changes.size(), 0);
            QCOMPARE(t_->controls().pointer(), Pointer::Hand);
            return;
        }
        QVERIFY(!changes.isEmpty());
        QCOMPARE(t_->controls().pointer(), button ? Pointer::Hand : Pointer::Arrow);
    }

    void closingEndsTheProgram()
    {
        showWindow();
        QCOMPARE(t_->programExit.ended, 0);
        w_->close();
        // One close ends the program exactly once.
        QCOMPARE(t_->programExit.ended, 1);
    }

    void closingEndsTheRealProcessInsideALongOperation()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        // The child runs closeDuringWork, which closes its window in the middle of a long
        // event-pumping loop.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--close-during-work")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray out = child.readAllStandardOutput();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // Having printed "working" but never "work finished", with exit code 0 rather than
        // closeDuringWork's 3, means the close ended the process from inside the loop.
        QVERIFY2(out.contains("working"), out.constData());
        QVERIFY2(!out.contains("work finished"), out.constData());
        QCOMPARE(child.exitCode(), 0);
    }

    // A short message still shows its whole title: the box is wide enough for it.
    void messageBoxFitsItsTitle()
    {
        QtDialogs dialogs(w_.get());
        int width = 0;
        QTimer poll;
        // Polls every 10 ms until the modal box is visible, then records its width and closes it
        // with OK, which lets the blocking messageBox call return.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            width = box->width();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(10);
        dialogs.messageBox(QStringLiteral("Done."), QStringLiteral("Quorvane"),
                           Dialogs::Icon::Information, Dialogs::Buttons::Ok);
        QVERIFY(QtDialogs::titleWidth(QStringLiteral("Quorvane")) >=
                2 * QtDialogs::TitleBarControls + 50);
        QVERIFY2(width >= QtDialogs::titleWidth(QStringLiteral("Quorvane")),
                 qPrintable(QString::number(width)));
    }

    void errorReportOnScreen()
    {
        QtDialogs dialogs(w_.get());
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        Qt::TextFormat format = Qt::AutoText;
        QTimer poll;
        // Captures the box's title, text, icon, buttons and text format, then clicks OK so
        // ErrorReport::show returns.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(10);
        ErrorReport::show(dialogs, QStringLiteral("<b>Permission denied</b>"),
                          QStringLiteral("in Kelvardo2021/08/31.Form1.Form_Load "), 106);
        QCOMPARE(title, QStringLiteral("Application Error"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Plain text keeps the markup in the message literal instead of rendering it.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(text, QStringLiteral("<b>Permission denied</b>\nin Kelvardo2021/08/31.Form1."
                                      "Form_Load at line 106\n\nPlease email screenshot of this "
                                      "message to support@pellimor.com"));
    }
};

// A real window with the real exit, closed while a long operation lets events through.
static int closeDuringWork()
{
    // Uses TestForm's services except for the real exit and a real event pump, so closing the
    // window runs the program's own exit path.
    TestForm t;
    ImmediateExit programExit;
    CoreEventPump events;
    Services services{t.dialogs,  t.desktop,  t.child,          t.fileCalls,   t.random,
                      t.cursor,   events,     programExit,      t.styleSheets, t.sleepInhibitor,
                      t.launcher, t.notifier, t.monotonicClock, t.worker};
    Form1 form(services, t.settings, t.programFolder);
    MainWindow window(form);
    form.Form_Load();
    window.show();
    // The close is due after 200 ms, well inside the loop below.
    QTimer::singleShot(200, &window, &QWidget::close);
    QTextStream out(stdout);
    // Qt::endl flushes, so the parent reads "working" even though the process ends without
    // reaching the next line.
    out << "working" << Qt::endl;
    // A thousand passes of 10 ms keep the program busy for about ten seconds while still letting
    // events through, so the timed close arrives in the middle of it.
    for (int i = 0; i < 1000; ++i) {
        services.events.processEvents();
        QThread::msleep(10);
    }
    out << "work finished" << Qt::endl;
    // Reached only if the close did not end the process; the parent expects exit code 0, so 3
    // fails the test.
    return 3;
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Exactly one argument, and it must be the child's flag; otherwise the test cases run.
    if (argc == 2 && qstrcmp(argv[1], "--close-during-work") == 0)
        return closeDuringWork();
    TestMainWindow test;
    // Records the source path, as QtTest's main macros do.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_gui_mainwindow.moc"
