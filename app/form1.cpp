#include "app/form1.h"

Form1::Form1(Services& services, Settings& settings, QString programFolder)
    : services_(services), context_{controls_, list_, settings, services, std::move(programFolder)},
      samples_(context_), load_(context_, samples_), listEvents_(context_), dialogAdder_(context_),
      folderAdder_(context_), dropAdder_(context_), outputOptions_(context_), conversion_(context_)
{
    connect(&controls_, &FormControls::option1Clicked, this,
            [this] { outputOptions_.Option1_Click(); });
    connect(&controls_, &FormControls::option2Clicked, this,
            [this] { outputOptions_.Option2_Click(); });
    connect(&controls_, &FormControls::text1Changed, this,
            [this] { outputOptions_.Text1_Change(); });
}
