#pragma once

#include <QWidget>

class Form1;

// The main window: lays out the controls, mirrors Form1's state and forwards the user's
// actions to Form1's entry points. No logic lives here.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(Form1& form, QWidget* parent = nullptr);

private:
    Form1& form_;
};
