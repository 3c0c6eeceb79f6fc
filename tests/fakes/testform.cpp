/*
 * Creates the program folder before the form is built, and waits on the event loop for walks to
 * end.
 */
#include "testform.h"

#include <QDir>
#include <QTest>

TestForm::TestForm()
{
    QDir().mkpath(programFolder);
    form = std::make_unique<Form1>(services, settings, programFolder);
}

bool TestForm::walksEnded()
{
    return QTest::qWaitFor([this] { return !form->walks().isWalking(); }, 30000);
}
