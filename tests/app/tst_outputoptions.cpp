/*
 * Checks the output-folder options of the main form against fakes: a TestForm supplies the
 * controls, a settings store and scripted dialogs, and each test drives one handler and then
 * compares the controls, the stored keys and the recorded dialogs. The "..." button handler opens
 * the folder picker at the stored "LastFolderDot", writes the chosen folder with one trailing
 * separator into the text box, and stores the folder under "LastFolderDot". Choosing a save
 * location stores Option1 and Option2 as True/False words and greys or enables the folder box. A
 * store whose writes always throw shows which handlers stay silent on failure and which one
 * reports it.
 */
#include "app/outputoptions.h"
#include "platform/apperror.h"
#include "platform/errorreport.h"
#include "testform.h"

#include <QtTest>

namespace
{

// Location text the error report must carry for the "..." button handler, compared as given
// together with the number 104 passed beside it in the failed-write check.
const QString Location = "in Kelvardo2021/08/31.Form1.PushButton4_Click ";
// Sentinel default for Get, so a key that was never written reads back as "<unset>" and can be
// told apart from a stored empty value.
const QString Unset = "<unset>";

// A store whose every write fails, as a full disk or a read-only file would.
class FailingSettings : public Settings
{
  public:
    // Backs Get only; tests seed it directly, since Save never stores anything.
    QMap<QString, QString> values;
    // Counts Save calls, each of which throws; three handler calls in failedWritesAreQuiet add up
    // to 5.
    int failedWrites = 0;
    QString Get(const QString& key, const QString& defaultValue) override
    {
        return values.value(key, defaultValue);
    }
    void Save(const QString&, const QString&) override
    {
        ++failedWrites;
        // Same error kind the real store raises when its file cannot be written, so the handlers
        // see a realistic failure.
        throw AppError(AppError::PermissionDenied, "Cannot write the settings file");
    }
};

} // namespace

class TestOutputOptions : public QObject
{
    Q_OBJECT
  private slots:
    // Each row gives what "LastFolderDot" held and what the picker returns, then the expected
    // picker start folder, box text and stored key. Picking "/home/u/videos" puts
    // "/home/u/videos/" in the box while the key keeps no separator, and "/" stays "/" rather than
    // "//". An empty answer is a cancel: the box keeps "/keep/" and the key keeps its earlier
    // value or stays unset.
    void browse_data()
    {
        QTest::addColumn<QString>("stored"); // "LastFolderDot" before the press
        QTest::addColumn<QString>("picked"); // the picker's answer, empty for cancel
        QTest::addColumn<QString>("startAt");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("lastFolderDot");
        QTest::newRow("folder gets one separator") << Unset << "/home/u/videos"
                                                   << ""
                                                   << "/home/u/videos/"
                                                   << "/home/u/videos";
        QTest::newRow("root stays alone") << Unset << "/"
                                          << ""
                                          << "/"
                                          << "/";
        QTest::newRow("starts at the stored folder") << "/srv/media"
                                                     << "/srv/media/out"
                                                     << "/srv/media"
                                                     << "/srv/media/out/"
                                                     << "/srv/media/out";
        QTest::newRow("cancel changes nothing") << "/srv/media"
                                                << ""
                                                << "/srv/media"
                                                << "/keep/"
                                                << "/srv/media";
        QTest::newRow("cancel with nothing stored") << Unset << ""
                                                    << ""
                                                    << "/keep/" << Unset;
    }
    // The box is preset to "/keep/" so a cancel can be told from an overwrite; afterward "Output
    // Folder" must match the box in every row, and no message may appear.
    void browse()
    {
        QFETCH(QString, stored);
        QFETCH(QString, picked);
        QFETCH(QString, startAt);
        QFETCH(QString, text1);
        QFETCH(QString, lastFolderDot);
        TestForm tf;
        tf.controls().setOutputFolder("/keep/");
        if (stored != Unset)
            tf.settings.Save("LastFolderDot", stored);
        tf.dialogs.pickAnswers << picked;
        tf.form->PushButton4_Click();
        QCOMPARE(tf.dialogs.picks.size(), 1);
        QCOMPARE(tf.dialogs.picks.first().prompt, "Please select folder:");
        QCOMPARE(tf.dialogs.picks.first().startFolder, startAt);
        QCOMPARE(tf.controls().outputFolder(), text1);
        QCOMPARE(tf.settings.Get("LastFolderDot", Unset), lastFolderDot);
        QCOMPARE(tf.settings.Get("Output Folder", Unset), text1);
        QVERIFY(tf.dialogs.messages.isEmpty());
    }

    // The first press stores its choice, so the second picker starts there; cancelling that second
    // pick leaves the box as the first press set it.
    void nextPressStartsAtTheLastChoice()
    {
        TestForm tf;
        tf.dialogs.pickAnswers << "/home/u/videos"
                               << "";
        tf.form->PushButton4_Click();
        tf.form->PushButton4_Click();
        QCOMPARE(tf.dialogs.picks.size(), 2);
        QCOMPARE(tf.dialogs.picks[1].startFolder, "/home/u/videos");
        QCOMPARE(tf.controls().outputFolder(), "/home/u/videos/");
    }

    // Rows: which option ends up chosen, the words expected under Option1 and Option2, and whether
    // the folder box (frame2) ends enabled.
    void saveOption_data()
    {
        QTest::addColumn<bool>("chooseOption2");
        QTest::addColumn<QString>("option1");
        QTest::addColumn<QString>("option2");
        QTest::addColumn<bool>("frame2");
        QTest::newRow("Option2 greys the folder box") << true << "False"
                                                      << "True" << false;
        QTest::newRow("Option1 enables it again") << false << "True"
                                                  << "False" << true;
    }
    // In both rows the two stored words are opposites, and the folder box is enabled only when the
    // folder choice is the one selected.
    void saveOption()
    {
        QFETCH(bool, chooseOption2);
        QFETCH(QString, option1);
        QFETCH(QString, option2);
        QFETCH(bool, frame2);
        TestForm tf;
        // Start from the other choice so the click is a real change.
        if (chooseOption2) {
            tf.controls().setLocationSelected(SaveLocation::Folder, true);
            tf.controls().setLocationSelected(SaveLocation::BesideInput, true);
        } else {
            tf.controls().setLocationSelected(SaveLocation::BesideInput, true);
            tf.controls().setLocationSelected(SaveLocation::Folder, true);
        }
        QCOMPARE(tf.settings.Get("Option1", Unset), option1);
        QCOMPARE(tf.settings.Get("Option2", Unset), option2);
        QCOMPARE(tf.controls().folderBoxEnabled(), frame2);
        QCOMPARE(tf.controls().locationSelected(SaveLocation::Folder), !chooseOption2);
        QCOMPARE(tf.controls().locationSelected(SaveLocation::BesideInput), chooseOption2);
    }

    // Every edit is written to "Output Folder" at once, partial paths and the empty text included,
    // not just a finished path.
    void typingStoresEveryText()
    {
        TestForm tf;
        for (const QString& text :
             QStringList{"/", "/h", "/ho", "/hom", "/home/", "/home/x y/", ""}) {
            tf.controls().setOutputFolder(text);
            QCOMPARE(tf.settings.Get("Output Folder", Unset), text);
        }
    }

    // Avi is not kept across a restart: a new Form1 built over the same services, settings and
    // program folder starts with Mpeg selected.
    void formatIsMpegAfterRestart()
    {
        TestForm tf;
        tf.controls().setFormatSelected(OutputFormat::Avi, true);
        tf.controls().setOutputFolder("/out/");
        QVERIFY(tf.controls().formatSelected(OutputFormat::Avi));
        Form1 restarted(tf.services, tf.settings, tf.programFolder);
        QVERIFY(restarted.controls().formatSelected(OutputFormat::Mpeg));
        QVERIFY(!restarted.controls().formatSelected(OutputFormat::Avi));
    }

    // Handlers run through a bare OutputOptions with the failing store and its own FormState; only
    // the dialog fake comes from TestForm, so its messages can be checked.
    void failedWritesAreQuiet()
    {
        TestForm tf;
        FailingSettings settings;
        FormState controls;
        OutputOptions options(settings, tf.dialogs, controls);

        // The unguarded handlers report nothing, and the window still follows the choice.
        controls.setLocationSelected(SaveLocation::BesideInput, true);
        options.onSaveLocationChosen(SaveLocation::BesideInput);
        QVERIFY(!controls.folderBoxEnabled());
        controls.setLocationSelected(SaveLocation::Folder, true);
        options.onSaveLocationChosen(SaveLocation::Folder);
        QVERIFY(controls.folderBoxEnabled());
        controls.setOutputFolder("/out/");
        options.onOutputFolderChanged();
        // Each location choice writes Option1 and Option2, and the folder change writes "Output
        // Folder": 2 + 2 + 1 = 5 failed writes, none of them reported.
        QCOMPARE(settings.failedWrites, 5);
        QVERIFY(tf.dialogs.messages.isEmpty());

        // The "..." button reports the failed write at its line and still fills the box.
        settings.values["LastFolderDot"] = "/srv";
        tf.dialogs.pickAnswers << "/srv/out";
        // The picker still starts at the seeded "/srv"; the failed write gives exactly one
        // message, built by ErrorReport::text from the store's description, Location and 104, and
        // the box still gets "/srv/out/".
        options.chooseOutputFolder();
        QCOMPARE(tf.dialogs.picks.first().startFolder, "/srv");
        QCOMPARE(tf.dialogs.messages.size(), 1);
        QCOMPARE(tf.dialogs.messages.first().text,
                 ErrorReport::text("Cannot write the settings file", Location, 104));
        QCOMPARE(controls.outputFolder(), "/srv/out/");
    }
};

QTEST_GUILESS_MAIN(TestOutputOptions)
#include "tst_outputoptions.moc"
