#pragma once

#include "platform/dialogs.h"

#include <QString>

// The "Application Error" message of the guarded actions.
namespace ErrorReport
{

inline constexpr const char* SupportAddress = "support@pellimor.com";
inline constexpr const char* Caption = QT_TRANSLATE_NOOP("ErrorReport", "Application Error");

// description, a line break, location "at line " line, an empty line, "Please email ..."
QString text(const QString& description, const QString& location, int line);

// Shows the report (warning icon, OK) and returns when the user closes it.
void show(Dialogs& dialogs, const QString& description, const QString& location, int line);

} // namespace ErrorReport
