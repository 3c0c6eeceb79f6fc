#include "filelist/listevents.h"

void ListEvents::ListView1_KeyDown(int) {}
void ListEvents::ListView1_DblClick() {}
void ListEvents::PushButton7_Click() {}
void ListEvents::ListView1_MouseDown() {}
void ListEvents::ListView1_ItemClick() {}
void ListEvents::ListView1_MouseMove(int) {}
void ListEvents::ListView1_MouseUp() {}
