#pragma once

#include <QByteArray>
#include <QCursor>
#include <QIcon>

// A cursor from the bytes of a .cur (hot spot taken from the file) or .ico file; the arrow
// when the bytes are empty or not an image.
QCursor cursorFromImage(const QByteArray& bytes);

// The application icon from the resources (every size of the images under ":/icons",
// decoded when first needed), else the icon theme's "quorvane", else no icon.
QIcon applicationIcon();
