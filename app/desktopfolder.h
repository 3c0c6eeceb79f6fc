#pragma once

#include <QString>

// The user's desktop folder with a trailing "/". Throws AppError when there is no desktop
// path to give.
QString DesktopFolder();
