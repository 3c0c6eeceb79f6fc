#include "platform/qt/boundedsettings.h"

#include "platform/apperror.h"
#include "platform/settingsnotsaved.h"

#include <QElapsedTimer>
#include <QtTest>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace
{

constexpr int WaitMs = 200;
const QString File = QStringLiteral("/mnt/gone/Pellimor/Quorvane.conf");

// A store in memory that can be made to stop answering, as a file on a hung mount does, and
// to fail its writes. Shared with the test, which may outlive the store's owner.
struct Backing {
    std::mutex mutex;
    std::condition_variable opened;
    bool hung = false;
    bool failWrites = false;
    std::map<QString, QString> values;
    QStringList written; // "key=value", in the order written

    void hang()
    {
        const std::lock_guard lock(mutex);
        hung = true;
    }
    void answer()
    {
        const std::lock_guard lock(mutex);
        hung = false;
        opened.notify_all();
    }
    QStringList writes()
    {
        const std::lock_guard lock(mutex);
        return written;
    }
};

class HangingStore : public Settings
{
  public:
    explicit HangingStore(std::shared_ptr<Backing> backing) : backing_(std::move(backing)) {}

    QString Get(const QString& key, const QString& defaultValue) override
    {
        std::unique_lock lock = waitUntilAnswering();
        if (key == QLatin1String("Broken"))
            throw AppError(AppError::InvalidFileFormat, QStringLiteral("damaged"));
        const auto found = backing_->values.find(key);
        return found == backing_->values.end() ? defaultValue : found->second;
    }
    void Save(const QString& key, const QString& value) override
    {
        std::unique_lock lock = waitUntilAnswering();
        if (backing_->failWrites)
            throw SettingsNotSaved(AppError(AppError::PermissionDenied, QStringLiteral("no")), File,
                                   QStringLiteral("Read-only file system"));
        backing_->values[key] = value;
        backing_->written << key + QLatin1Char('=') + value;
    }

  private:
    std::unique_lock<std::mutex> waitUntilAnswering()
    {
        std::unique_lock lock(backing_->mutex);
        // Bounded, so a fault in the code under test fails the test instead of hanging it.
        backing_->opened.wait_for(lock, std::chrono::seconds(60),
                                  [this] { return !backing_->hung; });
        return lock;
    }

    std::shared_ptr<Backing> backing_;
};

struct Fixture {
    std::shared_ptr<Backing> backing = std::make_shared<Backing>();
    std::unique_ptr<BoundedSettings> settings =
        std::make_unique<BoundedSettings>(std::make_unique<HangingStore>(backing), File, WaitMs);
    QStringList told; // "path: reason"

    Fixture()
    {
        settings->onNotSavedLater([this](const QString& path, const QString& reason) {
            told << path + QStringLiteral(": ") + reason;
        });
    }
    ~Fixture()
    {
        backing->answer();
        settings.reset();
    }
};

} // namespace

class TestBoundedSettings : public QObject
{
    Q_OBJECT
  private slots:
    // While the file answers, every call is the store's own, failures thrown in the call.
    void answeringFileIsUsedAsItIs()
    {
        Fixture f;
        f.backing->values[QStringLiteral("Extension")] = QStringLiteral("avi");
        QCOMPARE(f.settings->Get(QStringLiteral("Extension"), QStringLiteral("flv")),
                 QStringLiteral("avi"));
        QCOMPARE(f.settings->Get(QStringLiteral("LastFolder"), QStringLiteral("x")),
                 QStringLiteral("x"));
        f.settings->Save(QStringLiteral("LastFolder"), QStringLiteral("/a"));
        QCOMPARE(f.backing->writes(), QStringList{QStringLiteral("LastFolder=/a")});
        QCOMPARE(f.settings->Get(QStringLiteral("LastFolder"), QString()), QStringLiteral("/a"));
        QVERIFY_THROWS_EXCEPTION(AppError, f.settings->Get(QStringLiteral("Broken"), QString()));

        f.backing->failWrites = true;
        try {
            f.settings->Save(QStringLiteral("Option1"), QStringLiteral("True"));
            QFAIL("a failed write must throw in its call");
        } catch (const SettingsNotSaved& error) {
            QCOMPARE(error.path(), File);
            QCOMPARE(error.reason(), QStringLiteral("Read-only file system"));
        }
        QCoreApplication::processEvents();
        QVERIFY(f.told.isEmpty());
    }

    // A file that stops answering holds each call for the bound at most, and the calls after
    // it not at all; the writes land once it answers, the newest value of each key only.
    void hungFileHoldsTheCallerBriefly()
    {
        Fixture f;
        f.backing->values[QStringLiteral("Extension")] = QStringLiteral("avi");
        f.backing->hang();
        QElapsedTimer clock;
        clock.start();
        f.settings->Save(QStringLiteral("Option1"), QStringLiteral("False"));
        const qint64 first = clock.restart();
        f.settings->Save(QStringLiteral("Option2"), QStringLiteral("True"));
        f.settings->Save(QStringLiteral("Output Folder"), QStringLiteral("/a"));
        f.settings->Save(QStringLiteral("Output Folder"), QStringLiteral("/ab"));
        // What is being written is what is read; another key gets its default.
        QCOMPARE(f.settings->Get(QStringLiteral("Output Folder"), QString()),
                 QStringLiteral("/ab"));
        QCOMPARE(f.settings->Get(QStringLiteral("Extension"), QStringLiteral("flv")),
                 QStringLiteral("flv"));
        const qint64 rest = clock.elapsed();
        QVERIFY2(first >= WaitMs - 20 && first < 5000, QByteArray::number(first).constData());
        QVERIFY2(rest < 1000, QByteArray::number(rest).constData());

        f.backing->answer();
        QVERIFY(f.settings->finish(10000));
        QCOMPARE(f.backing->writes(),
                 (QStringList{QStringLiteral("Option1=False"), QStringLiteral("Option2=True"),
                              QStringLiteral("Output Folder=/ab")}));
        // Answering again: calls wait for their answers as before.
        QCOMPARE(f.settings->Get(QStringLiteral("Extension"), QStringLiteral("flv")),
                 QStringLiteral("avi"));
        QCoreApplication::processEvents();
        QVERIFY(f.told.isEmpty());
    }

    // A write that fails after its caller went on is told later, with the path and reason.
    void lateFailureIsTold()
    {
        Fixture f;
        f.backing->hang();
        f.backing->failWrites = true;
        f.settings->Save(QStringLiteral("Option1"), QStringLiteral("False"));
        f.backing->answer();
        QTRY_COMPARE(f.told, QStringList{File + QStringLiteral(": Read-only file system")});
    }

    // A change that only needs telling never waits for the file, so the store is not taken
    // for stuck and the next read still gets the file's answer; its failure is told later.
    void saveLaterNeverWaits()
    {
        Fixture f;
        f.backing->values[QStringLiteral("Extension")] = QStringLiteral("avi");
        f.backing->failWrites = true;
        f.backing->hang();
        f.settings->SaveLater(QStringLiteral("Option1"), QStringLiteral("False"));
        std::thread answering([backing = f.backing] { backing->answer(); });
        QCOMPARE(f.settings->Get(QStringLiteral("Extension"), QStringLiteral("flv")),
                 QStringLiteral("avi"));
        answering.join();
        QTRY_COMPARE(f.told, QStringList{File + QStringLiteral(": Read-only file system")});
    }

    // A key read while the file did not answer got a guess: the window stores it back, and
    // that must not replace the real value once the file answers. Its changes are kept for
    // this start, and the user is told once.
    void guessIsNeverWritten()
    {
        Fixture f;
        f.backing->values[QStringLiteral("Output Folder")] = QStringLiteral("/real/");
        f.backing->hang();
        QCOMPARE(f.settings->Get(QStringLiteral("Output Folder"), QStringLiteral("/desktop/")),
                 QStringLiteral("/desktop/"));
        f.settings->Save(QStringLiteral("Output Folder"), QStringLiteral("/desktop/"));
        f.settings->Save(QStringLiteral("Output Folder"), QStringLiteral("/typed/"));
        QCOMPARE(f.settings->Get(QStringLiteral("Output Folder"), QString()),
                 QStringLiteral("/typed/"));
        f.settings->Save(QStringLiteral("Option1"), QStringLiteral("False"));
        f.backing->answer();
        QVERIFY(f.settings->finish(10000));
        QCOMPARE(f.backing->writes(), QStringList{QStringLiteral("Option1=False")});
        QCOMPARE(f.backing->values[QStringLiteral("Output Folder")], QStringLiteral("/real/"));
        QTRY_COMPARE(f.told, QStringList{File + QStringLiteral(": the file does not answer")});
        QTest::qWait(50);
        QCOMPARE(f.told.size(), 1);
    }

    // Gone while a call is stuck: the call ends later on its own, and nothing is told.
    void goneWhileStuck()
    {
        auto backing = std::make_shared<Backing>();
        bool told = false;
        {
            BoundedSettings settings(std::make_unique<HangingStore>(backing), File, WaitMs);
            settings.onNotSavedLater([&told](const QString&, const QString&) { told = true; });
            backing->failWrites = true;
            backing->hang();
            settings.Save(QStringLiteral("Option1"), QStringLiteral("False"));
        }
        backing->answer();
        QTest::qWait(100);
        QVERIFY(!told);
    }
};

QTEST_GUILESS_MAIN(TestBoundedSettings)
#include "tst_boundedsettings.moc"
