#pragma once

#include "platform/formcontrols.h"
#include "platform/services.h"

#include <QString>
#include <QStringList>

#include <optional>

// Starts a program and waits for it to end, polling every 100 ms and letting the window's
// events through, so the window stays alive; meanwhile it animates the progress bar.

// The base of object-defined error numbers; a failed start returns it plus the errno.
inline constexpr int StartErrorBase = -2147221504;
inline constexpr int DefaultWindowStyle = 6;

// The show code used: 0..6 as given, anything else (or none) 6.
int WindowStyleOf(std::optional<int> windowStyle);

// Runs program with the argument vector (never through a shell) and returns its exit code,
// or StartErrorBase + errno at once when it cannot be started. progressBar may be null: then
// no text or value is set. The bar's updates never end or break the wait.
int RunAndWait(Services& services, const QString& program, const QStringList& arguments,
               std::optional<int> windowStyle, FormControls* progressBar, const QString& baseText,
               int startValue, int itemCount);
