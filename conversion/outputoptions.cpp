#include "conversion/outputoptions.h"

void OutputOptions::Option1_Click() {}
void OutputOptions::Option2_Click() {}
void OutputOptions::Text1_Change() {}
void OutputOptions::PushButton4_Click() {}
