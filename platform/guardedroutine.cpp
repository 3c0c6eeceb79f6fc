/*
 * Runs each step's body in a try block and turns an AppError, a bad_alloc or any other
 * std::exception into a description that goes to the reporter with the routine's location and the
 * step's line; the routine then carries on.
 */
#include "platform/guardedroutine.h"

#include "platform/errorreport.h"

#include <QCoreApplication>

#include <new>

// Captures dialogs by reference, so the dialogs must outlive this routine.
GuardedRoutine::GuardedRoutine(Dialogs& dialogs, QString location)
    : reporter_([&dialogs](const QString& description, const QString& location, int line) {
          ErrorReport::show(dialogs, description, location, line);
      }),
      location_(std::move(location))
{
}

GuardedRoutine::GuardedRoutine(Reporter reporter, QString location)
    : reporter_(std::move(reporter)), location_(std::move(location))
{
}

bool GuardedRoutine::step(int line, const std::function<void()>& body)
{
    // Stored before the body runs, so fail() reports this step's line.
    line_ = line;
    try {
        body();
        return true;
    } catch (const AppError& error) {
        fail(error);
    } catch (const std::bad_alloc&) {
        fail(AppError(AppError::OutOfMemory,
                      QCoreApplication::translate("GuardedRoutine", "Out of memory")));
    } catch (const std::exception& error) {
        fail(AppError(0, QString::fromLocal8Bit(error.what())));
    }
    return false;
}

bool GuardedRoutine::test(int line, const std::function<bool()>& condition)
{
    bool answer = true;
    // A throwing condition is caught inside step(), leaving answer at its initial true.
    step(line, [&] { answer = condition(); });
    return answer;
}

void GuardedRoutine::report(int line, const QString& description)
{
    reporter_(description, location_, line);
}

void GuardedRoutine::fail(const AppError& error)
{
    report(line_, error.description());
}
