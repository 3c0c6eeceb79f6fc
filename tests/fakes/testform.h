#pragma once

#include "app/form1.h"
#include "fakeservices.h"
#include "platform/qt/settingsstore.h"

#include <QTemporaryDir>

#include <memory>

// A Form1 on scripted fakes, with its settings in a temporary INI file and a temporary
// program folder. Tests build one per case.
struct TestForm : FakeServices {
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("settings/Quorvane.conf"))};
    QString programFolder = dir.filePath(QStringLiteral("program"));
    std::unique_ptr<Form1> form;

    TestForm();
    FormState& controls() { return form->controls(); }
    InputQueue& list() { return form->queue(); }
    ListModel& model() { return form->list(); }
    // Lets the event loop run until the folder walks under way have queued their last row;
    // false when they have not within 30 s.
    bool walksEnded();
};
