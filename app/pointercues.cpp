/*
 * Sets the pointer shape for the element under the pointer, but never while the form is busy, so
 * the busy pointer stays.
 */
#include "app/pointercues.h"

void PointerCue(FormState& controls, CueElement element)
{
    if (controls.isBusy())
        return;
    switch (element) {
    case CueElement::Button:
        controls.setPointer(Pointer::Hand);
        break;
    case CueElement::Background:
    case CueElement::Frame:
    case CueElement::Option:
    case CueElement::TextBox:
    case CueElement::List:
        controls.setPointer(Pointer::Arrow);
        break;
    // No change here: the pointer keeps what the last element set.
    case CueElement::FormatOption:
    case CueElement::ProgressBar:
        break;
    }
}
