#include "conversion/conversionrun.h"

void ConversionRun::PushButton2_Click() {}
