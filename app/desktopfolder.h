#pragma once

#include <QString>

// Special folder numbers the program asks for.
namespace SpecialFolder
{
inline constexpr int Desktop = 0;
}

// The file-system path of special folder n, or the empty text when there is none.
QString SpecialFolderPath(int n);

// The user's desktop folder with a trailing "/". Throws AppError when there is no desktop
// path to give.
QString DesktopFolder();
