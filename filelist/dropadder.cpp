#include "filelist/dropadder.h"

void DropAdder::ListView1_OLEDragDrop(const QStringList&) {}
