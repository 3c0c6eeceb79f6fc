#pragma once

#include "app/formstate.h"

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
void PointerCue(FormState& controls, CueElement element);
