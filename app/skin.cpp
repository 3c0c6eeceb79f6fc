#include "app/skin.h"

void ApplySkin(FormContext&) {}
