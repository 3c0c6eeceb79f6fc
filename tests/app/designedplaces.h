#pragma once

#include <QRect>

// Where each control of the main window belongs, written out by hand from the window's design:
// the twips it was drawn in, and the pixels they make at 15 twips to a pixel, rounded.
struct DesignedPlace {
    const char* name;
    const char* container;
    QRect pixels;
};

inline const DesignedPlace DesignedPlaces[] = {
    {"ListView1", "Form1", {8, 8, 520, 169}},      // 120, 120, 7800, 2535 twips
    {"ProgressBar1", "Form1", {8, 485, 520, 27}},  // 120, 7270, 7800, 405
    {"Frame1", "Form1", {8, 248, 520, 68}},        // 120, 3720, 7800, 1020
    {"optMPG", "Frame1", {16, 20, 177, 17}},       // 240, 300, 2655, 255
    {"optAVI", "Frame1", {16, 43, 225, 17}},       // 240, 650, 3375, 255
    {"PushButton1", "Form1", {8, 183, 256, 27}},   // 120, 2750, 3840, 405
    {"PushButton3", "Form1", {272, 183, 256, 27}}, // 4080, 2750, 3840, 405
    {"PushButton2", "Form1", {8, 450, 520, 27}},   // 120, 6750, 7800, 405
    {"PushButton7", "Form1", {8, 217, 256, 27}},   // 120, 3260, 3840, 405
    {"PushButton8", "Form1", {272, 217, 256, 27}}, // 4080, 3260, 3840, 405
    {"Frame3", "Form1", {8, 320, 520, 121}},       // 120, 4800, 7800, 1815
    {"Frame2", "Frame3", {32, 34, 456, 54}},       // 480, 510, 6840, 810
    {"Text1", "Frame2", {16, 20, 378, 23}},        // 240, 300, 5670, 345
    {"PushButton4", "Frame2", {400, 20, 40, 23}},  // 6000, 300, 600, 345
    {"Option1", "Frame3", {16, 20, 241, 17}},      // 240, 300, 3615, 255
    {"Option2", "Frame3", {16, 94, 241, 17}},      // 240, 1410, 3615, 255
};
