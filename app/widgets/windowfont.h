#pragma once

#include <QFont>
#include <QString>

// The window's typeface: Arial where it is installed, else its metric twin Liberation Sans.
QString WindowFontFamily();

// The window's own font (9 point, bold), which the controls start from.
QFont WindowFont();
