#include "filelist/samplefiles.h"

void SampleFiles::BuildSampleSnapshot() {}
void SampleFiles::PushButton8_Click() {}
