#pragma once

class FormState;
class StyleSheetHost;

#include <QString>

// The skin file beside the program: program folder + "/x/o.cjs", a Qt style sheet.
QString SkinFilePath(const QString& programFolder);

// Present means a regular file that is not hidden (a folder of that name does not count).
bool SkinFilePresent(const QString& path);

// When the skin file is present: the window and its frames and option buttons take the
// button-face colour, then the style sheet is read and applied to the window. A skin that
// cannot be read or parsed throws AppError after the colours changed; without the file
// nothing happens.
void ApplySkin(FormState& state, StyleSheetHost& styleSheets, const QString& programFolder);
