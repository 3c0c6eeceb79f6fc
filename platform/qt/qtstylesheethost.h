#pragma once

#include "platform/stylesheethost.h"

class QWidget;

// Applies the skin's style sheet to the main window.
class QtStyleSheetHost : public StyleSheetHost
{
public:
    explicit QtStyleSheetHost(QWidget* window = nullptr) : window_(window) {}
    void setWindow(QWidget* window) { window_ = window; }
    bool applyStyleSheet(const QString& sheet, QString* error) override;

private:
    QWidget* window_;
};
