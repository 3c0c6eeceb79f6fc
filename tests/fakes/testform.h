#pragma once

#include "app/form1.h"
#include "app/settingsstore.h"
#include "fakedialogs.h"
#include "fakeplatform.h"

#include <QTemporaryDir>

#include <memory>

// A Form1 on scripted fakes, with its settings in a temporary INI file and a temporary
// program folder. Tests build one per case.
struct TestForm {
    QTemporaryDir dir;
    FakeDialogs dialogs;
    FakeDesktop desktop;
    FakeProcessLauncher processes;
    FakeClock clock;
    FakeCursorPosition cursor;
    FakeEventPump events;
    FakeProgramExit programExit;
    FakeStyleSheetHost styleSheets;
    Services services{dialogs, desktop, processes, clock, cursor, events, programExit, styleSheets};
    SettingsStore settings{dir.filePath(QStringLiteral("settings/Quorvane.conf"))};
    QString programFolder = dir.filePath(QStringLiteral("program"));
    std::unique_ptr<Form1> form;

    TestForm();
    FormContext& context() { return form->context(); }
    FormControls& controls() { return form->controls(); }
    ListViewModel& list() { return form->list(); }
};
