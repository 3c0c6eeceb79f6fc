#include "filelist/dialogadder.h"

void DialogAdder::PushButton1_Click() {}
