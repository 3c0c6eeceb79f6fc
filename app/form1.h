#pragma once

#include "app/formload.h"
#include "app/pointercues.h"
#include "conversion/conversionrun.h"
#include "conversion/outputoptions.h"
#include "filelist/dialogadder.h"
#include "filelist/dropadder.h"
#include "filelist/folderadder.h"
#include "filelist/listevents.h"
#include "filelist/samplefiles.h"
#include "platform/formcontext.h"

#include <QObject>

// The main window's logic: its controls' state and one entry point per control event.
// The widgets only show this state and call these entry points.
class Form1 : public QObject
{
    Q_OBJECT
  public:
    Form1(Services& services, Settings& settings, QString programFolder);

    FormControls& controls() { return controls_; }
    ListViewModel& list() { return list_; }
    FormContext& context() { return context_; }
    Services& services() { return services_; }

    void Form_Load() { load_.Form_Load(); }
    void Form_Unload() { services_.programExit.endNow(); }

    void PushButton1_Click() { dialogAdder_.PushButton1_Click(); }
    void PushButton2_Click() { conversion_.PushButton2_Click(); }
    void PushButton3_Click() { folderAdder_.PushButton3_Click(); }
    void PushButton4_Click() { outputOptions_.PushButton4_Click(); }
    void PushButton7_Click() { listEvents_.PushButton7_Click(); }
    void PushButton8_Click() { samples_.PushButton8_Click(); }

    ListEvents& listEvents() { return listEvents_; }
    DropAdder& dropAdder() { return dropAdder_; }
    ConversionRun& conversion() { return conversion_; }

    void pointerMoved(CueElement element) { PointerCue(controls_, element); }

  private:
    Services& services_;
    FormControls controls_;
    ListViewModel list_;
    FormContext context_;
    SampleFiles samples_;
    FormLoad load_;
    ListEvents listEvents_;
    DialogAdder dialogAdder_;
    FolderAdder folderAdder_;
    DropAdder dropAdder_;
    OutputOptions outputOptions_;
    ConversionRun conversion_;
};
