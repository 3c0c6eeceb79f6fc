#pragma once

#include "app/formload.h"
#include "app/formstate.h"
#include "app/listevents.h"
#include "app/listmodel.h"
#include "app/outputoptions.h"
#include "app/pointercues.h"
#include "app/settingsnotice.h"
#include "conversion/conversionrun.h"
#include "conversion/desktopreport.h"
#include "filelist/dialogadder.h"
#include "filelist/dropadder.h"
#include "filelist/folderadder.h"
#include "filelist/inputqueue.h"
#include "filelist/samplefiles.h"
#include "filelist/walkrunner.h"
#include "platform/services.h"

#include <QObject>

class Settings;

// The main window's logic: its controls' state, the queue, and one entry point per control
// event, named after the control and its event. The widgets only show this state and call
// these entry points; below them every piece is named for what it does.
class Form1 : public QObject
{
    Q_OBJECT
  public:
    Form1(Services services, Settings& settings, QString programFolder);

    FormState& controls() { return state_; }
    InputQueue& queue() { return queue_; }
    ListModel& list() { return model_; }
    int selectedRow() const { return queue_.selected(); }

    void Form_Load() { load_.load(); }
    // Closing the window ends the program at once; a running converter ends with it.
    void Form_Unload();
    // Escape in the window: stops a run, and ends the adding of folders' files.
    void Form_Escape();
    // The user came to the program's windows or left them.
    void windowActivated(bool active) { desktopReport_.setWindowActive(active); }

    void PushButton1_Click() { dialogAdder_.addPickedFiles(); }
    void PushButton2_Click() { conversion_.start(queue_.rows()); }
    void PushButton3_Click() { folderAdder_.addFolderTree(); }
    void PushButton4_Click() { outputOptions_.chooseOutputFolder(); }
    void PushButton7_Click() { listEvents_.clearList(); }
    void PushButton8_Click() { samples_.loadSamples(queue_); }

    // The list: `row` is the row under the pointer, InputQueue::NoRow for none.
    void ListView1_KeyDown(int key) { listEvents_.keyPressed(key); }
    void ListView1_DblClick() { listEvents_.removeSelectedRow(); }
    void ListView1_MouseDown(int row) { listEvents_.press(row); }
    void ListView1_MouseMove(int row) { listEvents_.carryTo(row); }
    void ListView1_MouseUp() { listEvents_.endCarrying(); }
    // Only data that carries local files can be dropped.
    bool ListView1_OLEDragOver(bool hasLocalFiles) { return hasLocalFiles; }
    void ListView1_OLEDragDrop(const QStringList& paths) { dropAdder_.addDropped(paths); }
    // The view's own selection moved (keys, a Ctrl+click, assistive tools).
    void ListView1_SelectionChanged(int row) { queue_.setSelected(row); }

    // The option buttons and the output folder box.
    void optMPG_Click() { state_.chooseFormat(OutputFormat::Mpeg); }
    void optAVI_Click() { state_.chooseFormat(OutputFormat::Avi); }
    void Option1_Click() { state_.chooseSaveLocation(SaveLocation::Folder); }
    void Option2_Click() { state_.chooseSaveLocation(SaveLocation::BesideInput); }
    void Text1_Change(const QString& text) { state_.setOutputFolder(text); }

    void pointerMoved(CueElement element) { PointerCue(state_, element); }

    ListEvents& listEvents() { return listEvents_; }
    DropAdder& dropAdder() { return dropAdder_; }
    ConversionRun& conversion() { return conversion_; }
    WalkRunner& walks() { return walks_; }
    SampleFiles& samples() { return samples_; }

  private:
    ProgramExit& programExit_;
    const QString appTitle_; // the caption of the message boxes that name none
    FormState state_;
    InputQueue queue_;
    ListModel model_;
    WalkRunner walks_;
    SampleFiles samples_;
    FormLoad load_;
    ListEvents listEvents_;
    DialogAdder dialogAdder_;
    FolderAdder folderAdder_;
    DropAdder dropAdder_;
    OutputOptions outputOptions_;
    ConversionRun conversion_;
    DesktopReport desktopReport_;
    SettingsNotice settingsNotice_;
};
