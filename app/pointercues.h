#pragma once

#include "platform/formcontrols.h"

// The elements of the window that change the pointer when it moves over them.
enum class CueElement { Button, Background, Frame, Option, TextBox, List };

// Hand over buttons, arrow elsewhere; nothing while the busy pointer shows.
void PointerCue(FormControls& controls, CueElement element);
