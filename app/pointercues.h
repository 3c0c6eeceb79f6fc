#pragma once

#include "platform/formcontrols.h"

#include <QByteArray>
#include <QPoint>

// The elements of the window that the pointer moves over. FormatOption (optMPG, optAVI) and
// ProgressBar have no cue.
enum class CueElement {
    Button,
    Background,
    Frame,
    Option,
    TextBox,
    List,
    FormatOption,
    ProgressBar
};

// Hand over buttons, arrow over the other elements with a cue; nothing while the busy pointer
// shows, and nothing over elements without a cue.
void PointerCue(FormControls& controls, CueElement element);

// What the window shows for a pointer shape: the hand only when its image was loaded.
enum class ShownPointer { Arrow, Busy, Hand };
ShownPointer ShownPointerFor(int shape, bool handImageLoaded);

// The hotspot of the first image of a cursor file's bytes (".cur"), or (-1, -1) when the
// bytes are not a cursor file (an ".ico" has none): Qt's image reader drops it.
QPoint CursorHotspot(const QByteArray& cursorFile);
