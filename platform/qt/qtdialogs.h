#pragma once

#include "platform/dialogs.h"

class QString;
class QWidget;

// The dialogs on Qt Widgets, parented to the main window.
class QtDialogs : public Dialogs
{
  public:
    explicit QtDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void setOwner(QWidget* owner) { owner_ = owner; }

    Answer messageBox(const QString& text, const QString& caption, Icon icon,
                      Buttons buttons) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    QStringList openFiles(const OpenFilesSetup& setup) override;
    QString pickFolder(const QString& prompt, const QString& startFolder) override;

    // The room a title bar's icon and buttons take at each side of the title, and the width
    // a message box needs for its whole title.
    static constexpr int TitleBarControls = 100;
    static int titleWidth(const QString& title);

  private:
    QWidget* owner_;
};
