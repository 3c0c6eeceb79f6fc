#pragma once

#include <QByteArray>
#include <QCursor>
#include <QIcon>

// A cursor from the bytes of a .cur (hot spot taken from the file) or .ico file; the arrow
// when the bytes are empty or not an image. The first image is the pointer; at a device
// pixel ratio of 1.5 or more, an image of twice its size in the same file is shown in its
// place, at the same size on the screen and with the same hot spot, only sharper.
QCursor cursorFromImage(const QByteArray& bytes, qreal devicePixelRatio = 1.0);

// Whether the platform takes a cursor's hot spot in device-independent pixels (Wayland) or
// in the pixels of the cursor's image (X11).
bool HotspotInDeviceIndependentPixels();

// The application icon from the resources (every size of the images under ":/icons",
// decoded when first needed), else the icon theme's "quorvane", else no icon.
QIcon applicationIcon();
