#pragma once

#include "platform/settings.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <set>

// Settings whose file is read and written on a thread of its own, so that a settings file on a
// mount that stops answering holds the window's thread for AnswerWaitMs at most. An answer that
// comes in time is the store's own: its value, or its failure thrown in the calling step. When
// none comes in time:
// - a write goes on in the background, a newer value of the key replacing one still waiting;
//   a failure is told later, through onNotSavedLater;
// - a read answers the value being written for the key, or else the default. The default is
//   only a guess, so the key is not written in this start: the window stores back what it
//   reads, and a guess must never replace the user's value. Its changes are kept until the
//   program ends, and the user is told once.
// While one call is stuck, the next ones do not wait at all. Used from one thread only.
class BoundedSettings : public Settings
{
  public:
    static constexpr int AnswerWaitMs = 250;
    static constexpr const char* NotAnswering = "the file does not answer";

    BoundedSettings(std::unique_ptr<Settings> store, QString fileName,
                    int answerWaitMs = AnswerWaitMs);
    ~BoundedSettings() override;
    BoundedSettings(const BoundedSettings&) = delete;
    BoundedSettings& operator=(const BoundedSettings&) = delete;

    QString Get(const QString& key, const QString& defaultValue) override;
    void Save(const QString& key, const QString& value) override;
    // Never waits: the window stores every option click and every key typed in the folder
    // box, and the start stores back what it has read.
    void SaveLater(const QString& key, const QString& value) override;
    void onNotSavedLater(std::function<void(const QString&, const QString&)> tell) override;
    // For the program's end: waits at most waitMs for the writes still under way. False when
    // some did not end.
    bool finish(int waitMs);

    struct Lane;

  private:
    void tell(const QString& reason);
    // Keeps a change of a key whose read was a guess; true when it was one.
    bool keepGuessed(const QString& key, const QString& value);

    QObject receiver_; // late answers come through the thread that made this object
    std::shared_ptr<Lane> lane_;
    QString fileName_;
    int answerWaitMs_;
    std::set<QString> guessed_;       // keys read while the file did not answer
    std::map<QString, QString> kept_; // their changes, for this start only
    bool toldKept_ = false;
    std::function<void(const QString&, const QString&)> tellNotSaved_;
};
