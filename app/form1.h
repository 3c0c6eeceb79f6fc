#pragma once

#include "app/formload.h"
#include "app/formstate.h"
#include "app/listevents.h"
#include "app/listmodel.h"
#include "app/pointercues.h"
#include "app/settingsnotice.h"
#include "conversion/conversionrun.h"
#include "conversion/outputoptions.h"
#include "filelist/dialogadder.h"
#include "filelist/dropadder.h"
#include "filelist/folderadder.h"
#include "filelist/inputqueue.h"
#include "filelist/samplefiles.h"
#include "platform/services.h"

#include <QObject>

class Settings;

// The main window's logic: its controls' state, the queue, and one entry point per control
// event. The widgets only show this state and call these entry points.
class Form1 : public QObject
{
    Q_OBJECT
  public:
    Form1(Services services, Settings& settings, QString programFolder);

    FormState& controls() { return state_; }
    InputQueue& queue() { return queue_; }
    ListModel& list() { return model_; }

    void Form_Load() { load_.Form_Load(); }
    // Closing the window ends the program at once; a running converter ends with it.
    void Form_Unload();

    void PushButton1_Click() { dialogAdder_.PushButton1_Click(); }
    void PushButton2_Click() { conversion_.PushButton2_Click(queue_.rows()); }
    void PushButton3_Click() { folderAdder_.PushButton3_Click(); }
    void PushButton4_Click() { outputOptions_.PushButton4_Click(); }
    void PushButton7_Click() { listEvents_.PushButton7_Click(); }
    void PushButton8_Click() { samples_.PushButton8_Click(queue_); }
    // Escape in the window: stops a run.
    void Form_Escape() { conversion_.Stop(); }

    ListEvents& listEvents() { return listEvents_; }
    DropAdder& dropAdder() { return dropAdder_; }
    ConversionRun& conversion() { return conversion_; }
    SampleFiles& samples() { return samples_; }

    void pointerMoved(CueElement element) { PointerCue(state_, element); }

  private:
    ProgramExit& programExit_;
    const QString appTitle_; // the caption of the message boxes that name none
    FormState state_;
    InputQueue queue_;
    ListModel model_;
    SampleFiles samples_;
    FormLoad load_;
    ListEvents listEvents_;
    DialogAdder dialogAdder_;
    FolderAdder folderAdder_;
    DropAdder dropAdder_;
    OutputOptions outputOptions_;
    ConversionRun conversion_;
    SettingsNotice settingsNotice_;
};
