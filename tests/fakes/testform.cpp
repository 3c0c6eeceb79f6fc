#include "testform.h"

#include <QDir>

TestForm::TestForm()
{
    QDir().mkpath(programFolder);
    form = std::make_unique<Form1>(services, settings, programFolder);
}
