/*
 * Small fakes for platform services: each records what the logic handed it, or answers with a
 * value the test set.
 */
#pragma once

#include "platform/cursorposition.h"
#include "platform/desktop.h"
#include "platform/eventpump.h"
#include "platform/programexit.h"
#include "platform/randomsource.h"
#include "platform/stylesheethost.h"

#include <QList>
#include <QMap>
#include <QPoint>
#include <QQueue>
#include <QStringList>

#include <functional>

// Records every address handed to the desktop.
class FakeDesktop : public Desktop
{
  public:
    QStringList opened;
    bool succeed = true;
    // The address is recorded even when succeed is false.
    bool openUrl(const QString& url) override
    {
        opened << url;
        return succeed;
    }
};

// Random numbers come from a queue.
class FakeRandomSource : public RandomSource
{
  public:
    bool seeded = false;
    QQueue<int> randoms; // default: low

    void seedFromTime() override { seeded = true; }
    // The upper bound is ignored: an empty queue yields low, and a queued value is returned even
    // when it lies outside the range.
    int randomInt(int low, int) override { return randoms.isEmpty() ? low : randoms.dequeue(); }
};

class FakeCursorPosition : public CursorPosition
{
  public:
    QPoint pos;
    QPoint screenPos() override { return pos; }
};

// Counts yields; a hook lets a test act "during" long work, as a user would.
class FakeEventPump : public EventPump
{
  public:
    int count = 0;
    std::function<void(int)> onProcess;
    void processEvents() override
    {
        // count is raised before the hook, so onProcess sees 1 on the first yield.
        ++count;
        if (onProcess)
            onProcess(count);
    }
};

class FakeProgramExit : public ProgramExit
{
  public:
    int ended = 0;
    void endNow() override { ++ended; }
};

class FakeStyleSheetHost : public StyleSheetHost
{
  public:
    QStringList applied;
    bool accept = true;
    bool applyStyleSheet(const QString& sheet, QString* error) override
    {
        // When accept is false, nothing is recorded, and error, if given, gets a fixed message.
        if (!accept) {
            if (error)
                *error = QStringLiteral("Could not parse the style sheet");
            return false;
        }
        applied << sheet;
        return true;
    }
};
