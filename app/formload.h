#pragma once

#include "platform/formcontext.h"

#include <QByteArray>
#include <QString>

class SampleFiles;

// The maker's home page, opened on one start in a hundred.
inline constexpr const char* HomePage = "https://www.pellimor.com/quorvane/";

// The main window's load sequence.
class FormLoad
{
  public:
    static constexpr const char* Location = "in Kelvardo2021/08/31.Form1.Form_Load ";
    static constexpr const char* HandPointerFile = "HAND-M.CUR";

    FormLoad(FormContext& form, SampleFiles& samples) : form_(form), samples_(samples) {}
    void Form_Load();

  private:
    void openHomePageSometimes();

    FormContext& form_;
    SampleFiles& samples_;
};

// The bytes of a pointer image file (.cur or .ico). Throws AppError when the file cannot be
// read or is not such an image.
QByteArray ReadPointerImage(const QString& path);
