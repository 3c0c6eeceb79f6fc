#include "filelist/folderadder.h"

void FolderAdder::PushButton3_Click() {}
