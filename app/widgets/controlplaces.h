#pragma once

// Where each control of the main window sits, in twips inside its container (app/twips.h).
struct ControlPlace {
    const char* name;      // the control's object name
    const char* container; // its parent's object name
    int left;
    int top;
    int width;
    int height;
};

inline constexpr ControlPlace ControlPlaces[] = {
    {"ListView1", "Form1", 120, 120, 7800, 2535},
    {"ProgressBar1", "Form1", 120, 7270, 7800, 405},
    {"Frame1", "Form1", 120, 3720, 7800, 1020},
    {"optMPG", "Frame1", 240, 300, 2655, 255},
    {"optAVI", "Frame1", 240, 650, 3375, 255},
    {"PushButton1", "Form1", 120, 2750, 3840, 405},
    {"PushButton3", "Form1", 4080, 2750, 3840, 405},
    {"PushButton2", "Form1", 120, 6750, 7800, 405},
    {"PushButton7", "Form1", 120, 3260, 3840, 405},
    {"PushButton8", "Form1", 4080, 3260, 3840, 405},
    {"Frame3", "Form1", 120, 4800, 7800, 1815},
    {"Frame2", "Frame3", 480, 510, 6840, 810},
    {"Text1", "Frame2", 240, 300, 5670, 345},
    {"PushButton4", "Frame2", 6000, 300, 600, 345},
    {"Option1", "Frame3", 240, 300, 3615, 255},
    {"Option2", "Frame3", 240, 1410, 3615, 255},
};
