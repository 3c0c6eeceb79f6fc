#pragma once

#include "app/form1.h"

#include <QtGlobal>

// What each control of the main window is, and how it looks and acts.
enum class ControlKind {
    List,
    Progress,
    Frame,
    Button,
    TextBox,
    // An option of the save options: a clear background, the option cue.
    Option,
    // An option of the output format: a highlighted background, no cue.
    FormatOption,
};

// One control of the main window. Places are in twips inside its container (app/twips.h).
// Rows are in Tab order, and each container comes before what it holds.
struct ControlPlace {
    const char* name;      // the control's object name
    const char* container; // its parent's object name
    int left;
    int top;
    int width;
    int height;
    ControlKind kind;
    const char* caption = nullptr;
    // What a click (a button) or a selection (an option) calls on the form.
    void (Form1::*clicked)() = nullptr;
    // What an edit by the user (a text box) calls on the form.
    void (Form1::*edited)(const QString&) = nullptr;
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
};

// The captions are translated where the window shows them (MainWindow::tr).
inline constexpr ControlPlace ControlPlaces[] = {
    {"ListView1", "Form1", 120, 120, 7800, 2535, ControlKind::List},
    {"ProgressBar1", "Form1", 120, 7270, 7800, 405, ControlKind::Progress},
    {"Frame1", "Form1", 120, 3720, 7800, 1020, ControlKind::Frame,
     QT_TRANSLATE_NOOP("MainWindow", "Output Options")},
    {"optMPG", "Frame1", 240, 300, 2655, 255, ControlKind::FormatOption,
     QT_TRANSLATE_NOOP("MainWindow", "Convert To MPEG"), &Form1::optMPG_Click},
    {"optAVI", "Frame1", 240, 650, 3375, 255, ControlKind::FormatOption,
     QT_TRANSLATE_NOOP("MainWindow", "Convert To AVI"), &Form1::optAVI_Click},
    {"PushButton1", "Form1", 120, 2750, 3840, 405, ControlKind::Button,
     QT_TRANSLATE_NOOP("MainWindow", "Add FLV File(s)"), &Form1::PushButton1_Click},
    {"PushButton3", "Form1", 4080, 2750, 3840, 405, ControlKind::Button,
     QT_TRANSLATE_NOOP("MainWindow", "Add All FLV File(s) In Folder"), &Form1::PushButton3_Click},
    {"PushButton2", "Form1", 120, 6750, 7800, 405, ControlKind::Button,
     QT_TRANSLATE_NOOP("MainWindow", "Start Converting"), &Form1::PushButton2_Click},
    {"PushButton7", "Form1", 120, 3260, 3840, 405, ControlKind::Button,
     QT_TRANSLATE_NOOP("MainWindow", "Clear List"), &Form1::PushButton7_Click},
    {"PushButton8", "Form1", 4080, 3260, 3840, 405, ControlKind::Button,
     QT_TRANSLATE_NOOP("MainWindow", "Load Sample/Example Files"), &Form1::PushButton8_Click},
    {"Frame3", "Form1", 120, 4800, 7800, 1815, ControlKind::Frame,
     QT_TRANSLATE_NOOP("MainWindow", "Save Option")},
    {"Frame2", "Frame3", 480, 510, 6840, 810, ControlKind::Frame, nullptr, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "Output folder")},
    {"Text1", "Frame2", 240, 300, 5670, 345, ControlKind::TextBox, nullptr, nullptr,
     &Form1::Text1_Change, QT_TRANSLATE_NOOP("MainWindow", "Output folder")},
    {"PushButton4", "Frame2", 6000, 300, 600, 345, ControlKind::Button,
     QT_TRANSLATE_NOOP("MainWindow", "..."), &Form1::PushButton4_Click, nullptr, nullptr,
     QT_TRANSLATE_NOOP("MainWindow", "Choose the output folder")},
    {"Option1", "Frame3", 240, 300, 3615, 255, ControlKind::Option,
     QT_TRANSLATE_NOOP("MainWindow", "Save results to this folder:"), &Form1::Option1_Click},
    {"Option2", "Frame3", 240, 1410, 3615, 255, ControlKind::Option,
     QT_TRANSLATE_NOOP("MainWindow", "Save results in folder of original file"),
     &Form1::Option2_Click},
};

#undef CONTROL_TEXT
