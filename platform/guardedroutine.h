#pragma once

#include "platform/apperror.h"
#include "platform/dialogs.h"

#include <QString>

#include <functional>

// Runs a routine's numbered steps. A step that fails is reported with the routine's
// location and the step's line number, and the routine goes on with the next step.
//
//   GuardedRoutine g(dialogs, "in Kelvardo2021/08/31.Form1.PushButton4_Click ");
//   g.step(100, [&] { ... });
//   if (g.test(102, [&] { return folder.isEmpty(); })) return;
class GuardedRoutine
{
  public:
    // Shows a failed step's report (ErrorReport's description, location and line).
    using Reporter =
        std::function<void(const QString& description, const QString& location, int line)>;

    GuardedRoutine(Dialogs& dialogs, QString location);
    // For steps that run away from the window's thread: the reports go to `reporter`.
    GuardedRoutine(Reporter reporter, QString location);

    // Runs body as step `line`. Returns true when it finished without an error.
    bool step(int line, const std::function<void()>& body);

    // A conditional step: the test's answer, or true when the test itself failed (a failing
    // test counts as passed, so the step's body runs).
    bool test(int line, const std::function<bool()>& condition);

    // Reports an error that happened at `line` (for routines that catch on their own).
    void report(int line, const QString& description);

  private:
    void fail(const AppError& error);

    Reporter reporter_;
    QString location_;
    int line_ = 0;
};
