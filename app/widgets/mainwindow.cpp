#include "app/widgets/mainwindow.h"

#include "app/form1.h"

MainWindow::MainWindow(Form1& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setFixedSize(536, 520);
}
