// The window driven as people and screen readers drive it: keyboard, mouse, accessible actions.
#include "app/form1.h"
#include "app/twips.h"
#include "app/widgets/fileview.h"
#include "app/widgets/mainwindow.h"
#include "app/widgets/textprogressbar.h"
#include "app/widgets/windowfont.h"
#include "platform/errorreport.h"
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
#include <QtTest>

#include <memory>

namespace
{

// How often the location was chosen, as a user's click chooses it.
int timesChosen(const QSignalSpy& chosen, SaveLocation location)
{
    // Each QSignalSpy entry is one emission's argument list, and its first argument is the chosen
    // location, so a result of 1 means exactly one emission for that location.
    int times = 0;
    for (const QList<QVariant>& arguments : chosen)
        times += arguments.at(0).value<SaveLocation>() == location ? 1 : 0;
    return times;
}

// Where an option button's round indicator sits.
const QPoint OnIndicator(8, 8);

} // namespace

// Each test gets a new window: init builds it through WindowFixture and cleanup drops it, so
// selections, focus and settings do not carry from one test into the next.
class TestWindowInput : public QObject, WindowFixture
{
    Q_OBJECT
  private slots:
    void init() { makeWindow(); }
    void cleanup() { dropWindow(); }

    void tabOrderFromTheKeyboard_data()
    {
        // An option group is one stop: its selected option, or its first when none is.
        QTest::addColumn<bool>("avi");
        QTest::addColumn<bool>("option1");
        QTest::addColumn<bool>("option2");
        QTest::addColumn<QStringList>("order");
        const QStringList buttons{"PushButton1", "PushButton3", "PushButton2", "PushButton7",
                                  "PushButton8", "Text1",       "PushButton4"};
        // Each row sets the AVI format and both save options, then lists the expected Tab stops
        // starting from ListView1.
        QTest::newRow("as loaded")
            << false << true << false
            << QStringList{"ListView1", "optMPG"} + buttons + QStringList{"Option1"};
        QTest::newRow("AVI, Option2")
            << true << false << true
            << QStringList{"ListView1", "optAVI"} + buttons + QStringList{"Option2"};
        QTest::newRow("no save option")
            << false << false << false
            << QStringList{"ListView1", "optMPG"} + buttons + QStringList{"Option1"};
        // A disabled output folder box is left out.
        QTest::newRow("Frame2 disabled")
            << false << false << true
            << QStringList{"ListView1",   "optMPG",      "PushButton1", "PushButton3",
                           "PushButton2", "PushButton7", "PushButton8", "Option2"};
    }
    void tabOrderFromTheKeyboard()
    {
        QFETCH(bool, avi);
        QFETCH(bool, option1);
        QFETCH(bool, option2);
        QFETCH(QStringList, order);
        t_->controls().setFormatSelected(OutputFormat::Avi, avi);
        t_->controls().setLocationSelected(SaveLocation::Folder, option1);
        t_->controls().setLocationSelected(SaveLocation::BesideInput, option2);
        // The folder box is enabled exactly when the expected order names Text1, so only the
        // "Frame2 disabled" row runs with it disabled, and its order skips Text1 and PushButton4.
        t_->controls().setFolderBoxEnabled(order.contains(QStringLiteral("Text1")));
        showWindow();
        // Appending the first stop makes the last Tab press check that focus wraps from the last
        // control back to ListView1.
        order << order.first();
        control("ListView1")->setFocus(Qt::TabFocusReason);
        // QTRY_COMPARE keeps processing events until focus arrives or the timeout passes, since
        // the window has only just been shown.
        QTRY_COMPARE(QApplication::focusWidget(), control("ListView1"));
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        // And back again.
        for (qsizetype i = order.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
        }
        // The frames and the progress bar never take focus, which is why none of them appears in
        // any expected order.
        for (const char* name : {"Frame1", "Frame2", "Frame3", "ProgressBar1"})
            QCOMPARE(control(name)->focusPolicy(), Qt::NoFocus);
    }

    void keyboardDrivesTheControls()
    {
        showWindow();
        FormState& c = t_->controls();
        QSignalSpy chosen(&c, &FormState::saveLocationChosen);
        // Arrow keys move within an option group and select.
        control("Option1")->setFocus(Qt::TabFocusReason);
        // Down from Option1 moves focus to Option2 and also selects it, and the state reports the
        // choice once through saveLocationChosen.
        QTest::keyClick(control("Option1"), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), control("Option2"));
        QVERIFY(c.locationSelected(SaveLocation::BesideInput));
        QVERIFY(!c.locationSelected(SaveLocation::Folder));
        QCOMPARE(timesChosen(chosen, SaveLocation::BesideInput), 1);
        control("optMPG")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control("optMPG"), Qt::Key_Down);
        QVERIFY(c.formatSelected(OutputFormat::Avi));
        // Down from optMPG likewise selects AVI and unchecks the MPG button.
        QVERIFY(!qobject_cast<QRadioButton*>(control("optMPG"))->isChecked());
        // With neither save option selected, Space selects the one with the focus.
        c.setLocationSelected(SaveLocation::Folder, false);
        c.setLocationSelected(SaveLocation::BesideInput, false);
        control("Option1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control("Option1"), Qt::Key_Space);
        QVERIFY(c.locationSelected(SaveLocation::Folder));
        // Typing goes to the output folder; Space presses a button.
        control("Text1")->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(control("Text1"), QStringLiteral("/srv"));
        // keyClicks sends one key per character, and afterwards the state's folder must equal the
        // whole typed text.
        QCOMPARE(c.outputFolder(), QStringLiteral("/srv"));
        bool pressed = false;
        connect(control<QPushButton>("PushButton4"), &QPushButton::clicked, this,
                [&] { pressed = true; });
        control("PushButton4")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control("PushButton4"), Qt::Key_Space);
        QVERIFY(pressed);
    }

    void optionClicksSelect()
    {
        showWindow();
        FormState& c = t_->controls();
        QSignalSpy chosen(&c, &FormState::saveLocationChosen);
        auto* option1 = control<QRadioButton>("Option1");
        auto* option2 = control<QRadioButton>("Option2");
        QTest::mouseClick(option2, Qt::LeftButton, {}, OnIndicator);
        QVERIFY(c.locationSelected(SaveLocation::BesideInput) &&
                !c.locationSelected(SaveLocation::Folder));
        QVERIFY(option2->isChecked() && !option1->isChecked());
        QCOMPARE(timesChosen(chosen, SaveLocation::BesideInput), 1);
        // Clicking the selected option leaves it selected.
        QTest::mouseClick(option2, Qt::LeftButton, {}, OnIndicator);
        QVERIFY(c.locationSelected(SaveLocation::BesideInput));
        QVERIFY(option2->isChecked());
        QTest::mouseClick(option1, Qt::LeftButton, {}, OnIndicator);
        QVERIFY(c.locationSelected(SaveLocation::Folder) &&
                !c.locationSelected(SaveLocation::BesideInput));
        QVERIFY(option1->isChecked() && !option2->isChecked());
        QCOMPARE(timesChosen(chosen, SaveLocation::Folder), 1);
        // The format group is checked the same way, with each click switching between AVI and
        // MPEG.
        QTest::mouseClick(control("optAVI"), Qt::LeftButton, {}, OnIndicator);
        QVERIFY(c.formatSelected(OutputFormat::Avi));
        QTest::mouseClick(control("optMPG"), Qt::LeftButton, {}, OnIndicator);
        QVERIFY(c.formatSelected(OutputFormat::Mpeg));
        QVERIFY(control<QRadioButton>("optMPG")->isChecked());
        QVERIFY(!control<QRadioButton>("optAVI")->isChecked());
    }

    // What a screen reader's toggle action does: the option is checked without a click.
    void optionTogglesSelect()
    {
        // The window is never shown here: toggle() changes the button directly, and the state must
        // still follow.
        FormState& c = t_->controls();
        QSignalSpy chosen(&c, &FormState::saveLocationChosen);
        control<QRadioButton>("Option2")->toggle();
        QVERIFY(c.locationSelected(SaveLocation::BesideInput) &&
                !c.locationSelected(SaveLocation::Folder));
        QCOMPARE(timesChosen(chosen, SaveLocation::BesideInput), 1);
        control<QRadioButton>("optAVI")->toggle();
        QVERIFY(c.formatSelected(OutputFormat::Avi));
    }

    // Whatever drives a save option (mouse, keyboard, a screen reader's actions), the logic
    // stores it and the output folder's controls follow.
    void saveOptionsActTheSameWhateverDrivesThem_data()
    {
        QTest::addColumn<QString>("driver");
        // There is one data row per driver, and the test body branches on its name.
        for (const char* driver : {"click", "space", "arrow", "accessible toggle", "toggle()"})
            QTest::newRow(driver) << driver;
    }
    void saveOptionsActTheSameWhateverDrivesThem()
    {
        QFETCH(QString, driver);
        // Form_Load runs first so the options start as the first expect(true) requires: Option1
        // selected and the folder controls enabled.
        t_->form->Form_Load();
        showWindow();
        FormState& c = t_->controls();
        // name is the option to select, and other is the second option of its group, where the
        // arrow driver starts; Down from Option1 reaches Option2 and Up from Option2 reaches
        // Option1.
        const auto select = [&](const char* name, const char* other) {
            auto* option = control<QRadioButton>(name);
            if (driver == QLatin1String("click")) {
                QTest::mouseClick(option, Qt::LeftButton, {}, OnIndicator);
            } else if (driver == QLatin1String("space")) {
                option->setFocus(Qt::TabFocusReason);
                QTest::keyClick(option, Qt::Key_Space);
            } else if (driver == QLatin1String("arrow")) {
                control(other)->setFocus(Qt::TabFocusReason);
                QTest::keyClick(control(other),
                                qstrcmp(name, "Option2") == 0 ? Qt::Key_Down : Qt::Key_Up);
                QCOMPARE(QApplication::focusWidget(), option);
            } else if (driver == QLatin1String("toggle()")) {
                option->toggle();
            } else {
                // The fallback branch serves the "accessible toggle" row: it requires the button
                // to expose the toggle action before invoking it.
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(option);
                QVERIFY(face && face->actionInterface());
                QAccessibleActionInterface* actions = face->actionInterface();
                QVERIFY(
                    actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
                actions->doAction(QAccessibleActionInterface::toggleAction());
            }
        };
        // first true means Option1, the Folder location, is the selection; each call checks the
        // state, both buttons and both stored settings, and that Text1 and PushButton4 are enabled
        // only with Option1.
        const auto expect = [&](bool first) {
            QCOMPARE(c.locationSelected(SaveLocation::Folder), first);
            QCOMPARE(c.locationSelected(SaveLocation::BesideInput), !first);
            QCOMPARE(control<QRadioButton>("Option1")->isChecked(), first);
            QCOMPARE(control<QRadioButton>("Option2")->isChecked(), !first);
            // Settings hold each option under its control name, as the string Settings::fromBool
            // gives.
            QCOMPARE(t_->settings.Get(QStringLiteral("Option1"), QString()),
                     Settings::fromBool(first));
            QCOMPARE(t_->settings.Get(QStringLiteral("Option2"), QString()),
                     Settings::fromBool(!first));
            QCOMPARE(control("Text1")->isEnabled(), first);
            QCOMPARE(control("PushButton4")->isEnabled(), first);
        };
        expect(true);
        select("Option2", "Option1");
        expect(false);
        select("Option1", "Option2");
        expect(true);
        // And the format options the same way.
        auto* avi = control<QRadioButton>("optAVI");
        auto* mpg = control<QRadioButton>("optMPG");
        // The arrow driver starts on MPG and presses Down to reach AVI, while the final else
        // covers the toggle() driver.
        if (driver == QLatin1String("arrow")) {
            mpg->setFocus(Qt::TabFocusReason);
            QTest::keyClick(mpg, Qt::Key_Down);
        } else if (driver.startsWith(QLatin1String("accessible"))) {
            QAccessible::queryAccessibleInterface(avi)->actionInterface()->doAction(
                QAccessibleActionInterface::toggleAction());
        } else if (driver == QLatin1String("space")) {
            avi->setFocus(Qt::TabFocusReason);
            QTest::keyClick(avi, Qt::Key_Space);
        } else if (driver == QLatin1String("click")) {
            QTest::mouseClick(avi, Qt::LeftButton, {}, OnIndicator);
        } else {
            avi->toggle();
        }
        QVERIFY(c.formatSelected(OutputFormat::Avi));
        QVERIFY(avi->isChecked() && !mpg->isChecked());
    }

    // A screen reader's press and set-focus act as a click and a Tab would; a disabled button
    // takes no press.
    void buttonsTakeTheScreenReadersActions()
    {
        t_->form->Form_Load();
        showWindow();
        // act fails the test unless the widget exposes the named action, then performs it.
        const auto act = [](QWidget* widget, const QString& action) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(face && face->actionInterface());
            QVERIFY2(face->actionInterface()->actionNames().contains(action), qPrintable(action));
            face->actionInterface()->doAction(action);
        };
        const QString press = QAccessibleActionInterface::pressAction();
        const QString focus = QAccessibleActionInterface::setFocusAction();
        QWidget* browse = control("PushButton4");
        // A press clicks a moment later (animateClick), the presses in the order given.
        act(control("Option2"), QAccessibleActionInterface::toggleAction());
        // Choosing Option2 disables the browse button, and a disabled button no longer lists the
        // press action.
        QVERIFY(!browse->isEnabled());
        QAccessibleActionInterface* browseActions =
            QAccessible::queryAccessibleInterface(browse)->actionInterface();
        QVERIFY(!browseActions->actionNames().contains(press));
        // The press is still sent to the disabled button; the picks count checked after Clear List
        // shows that it opened no folder picker.
        browseActions->doAction(press);
        t_->list().addPath(QStringLiteral("/v/a.flv"));
        act(control("PushButton7"), press); // Clear List
        // QTRY_COMPARE waits because the press clicks only after a delay; Clear List then empties
        // the one added row.
        QTRY_COMPARE(t_->list().count(), 0);
        QCOMPARE(t_->dialogs.picks.size(), 0);

        act(control("Option1"), QAccessibleActionInterface::toggleAction());
        QVERIFY(browse->isEnabled());
        // The fake dialog answers the next folder pick with the temporary directory.
        t_->dialogs.pickAnswers.enqueue(t_->dir.path());
        act(browse, press);
        QTRY_COMPARE(t_->dialogs.picks.size(), 1);
        // The picked folder is stored with a trailing slash, both in the form state and under the
        // Output Folder setting.
        QCOMPARE(t_->controls().outputFolder(), t_->dir.path() + QLatin1Char('/'));
        QCOMPARE(t_->settings.Get(QStringLiteral("Output Folder"), QString()),
                 t_->dir.path() + QLatin1Char('/'));

        // The set-focus action must move keyboard focus to each of these controls, whatever their
        // kind: button, option or text box.
        for (const char* name : {"PushButton7", "Option2", "optAVI", "Text1", "PushButton1"}) {
            act(control(name), focus);
            QCOMPARE(QApplication::focusWidget(), control(name));
        }
    }

    // Escape stops a run wherever the focus is; "Start Converting" says so while it runs.
    void escapeStopsARun()
    {
        // An empty clip.flv in the list and an existing out folder give the run one file to
        // convert.
        QDir(t_->dir.path()).mkpath(QStringLiteral("out"));
        QFile input(t_->dir.filePath(QStringLiteral("clip.flv")));
        QVERIFY(input.open(QIODevice::WriteOnly));
        input.close();
        t_->controls().setOutputFolder(t_->dir.filePath(QStringLiteral("out")));
        t_->list().addPath(input.fileName());
        t_->child.foundProgram = QStringLiteral("/usr/bin/ffmpeg");
        showWindow();
        auto* start = control<QPushButton>("PushButton2");

        QTest::mouseClick(start, Qt::LeftButton);
        // The run starts asynchronously, so the test waits until the child process is running.
        QTRY_VERIFY(t_->child.running());
        QCOMPARE(start->toolTip(), QLatin1String(MainWindow::StopToolTip));
        control("Text1")->setFocus(Qt::TabFocusReason);
        // Escape is sent to the output folder box, and the child must record a stop request at
        // once, with no event processing in between.
        QTest::keyClick(control("Text1"), Qt::Key_Escape);
        QVERIFY(t_->child.stopRequested);
        // The fake child is finished with exit code 255; after that the form must leave the
        // converting state and clear the Start tooltip.
        QVERIFY(t_->child.finishWithExitCode(255));
        QTRY_VERIFY(!t_->controls().converting());
        QCOMPARE(start->toolTip(), QString());
        QCOMPARE(t_->child.calls.size(), 1); // no further file started
    }
};

// QTEST_MAIN builds a QApplication, which the widgets, focus and accessibility calls need.
QTEST_MAIN(TestWindowInput)
#include "tst_gui_windowinput.moc"
