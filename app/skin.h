#pragma once

#include "platform/formcontext.h"

// Applies the skin file "x/o.cjs" beside the program, when it is there.
void ApplySkin(FormContext& form);
