/*
 * Declares the Dialogs implementation on Qt Widgets. owner_ holds the widget the dialogs are
 * parented to; it is set at construction or later and may be null.
 */
#pragma once

#include "platform/dialogs.h"

class QWidget;

// The dialogs on Qt Widgets, parented to the main window.
class QtDialogs : public Dialogs
{
  public:
    explicit QtDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    // Changes the parent for dialogs opened from now on.
    void setOwner(QWidget* owner) { owner_ = owner; }

    Answer messageBox(const QString& text, const QString& caption, Icon icon,
                      Buttons buttons) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    QStringList openFiles(const OpenFilesSetup& setup) override;
    QString pickFolder(const QString& prompt, const QString& startFolder) override;

  private:
    QWidget* owner_;
};
