#include "app/pointercues.h"

void PointerCue(FormControls&, CueElement) {}
