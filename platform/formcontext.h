#pragma once

#include "platform/formcontrols.h"
#include "platform/listviewmodel.h"
#include "platform/services.h"
#include "platform/settings.h"

#include <QString>

// What a handler of the main window works with: the controls, the list, the settings, the
// platform services and the folder that holds the program.
struct FormContext {
    FormControls& controls;
    ListViewModel& list;
    Settings& settings;
    Services& services;
    QString programFolder; // no trailing separator
};
