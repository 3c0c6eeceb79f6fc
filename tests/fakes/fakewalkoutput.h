#pragma once

#include "fakedialogs.h"
#include "fakeplatform.h"
#include "filelist/walkoutput.h"
#include "platform/errorreport.h"

#include <QStringList>

// A walk's output straight on the test's thread: reports are shown with the fake dialogs, and
// every turn is one of the fake event pump's, whose hook lets a test act during the walk.
class FakeWalkOutput : public WalkOutput
{
  public:
    FakeWalkOutput(FakeDialogs& dialogs, FakeEventPump& events) : dialogs_(dialogs), events_(events)
    {
    }

    QStringList paths;

    void addPath(const QString& path) override { paths << path; }
    void report(const QString& description, const QString& location, int line) override
    {
        ErrorReport::show(dialogs_, description, location, line);
    }
    void turn() override { events_.processEvents(); }

  private:
    FakeDialogs& dialogs_;
    FakeEventPump& events_;
};
