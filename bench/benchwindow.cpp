/*
 * Puts the program's form and main window together over the bench's platform objects, then loads
 * the form, shows the window and settles the loop before the constructor returns.
 */
#include "benchwindow.h"

#include "measure.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

// dir_ is declared before settings_, so the temporary folder exists when the settings file path is
// taken from it.
BenchWindow::BenchWindow(ChildProcess& child)
    : settings_(dir_.filePath(QStringLiteral("Quorvane.conf")))
{
    form_ = std::make_unique<Form1>(Services{dialogs_, desktop_, child, fileCalls_, clock_, cursor_,
                                             events_, programExit_, styleSheets_, sleepInhibitor_,
                                             launcher_, notifier_, monotonicClock_, worker_},
                                    settings_, QCoreApplication::applicationDirPath());
    window_ = std::make_unique<MainWindow>(*form_);
    styleSheets_.setWindow(window_.get());
    window_->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window_->size(),
                                             window_->screen()->availableGeometry()));
    form_->Form_Load();
    window_->show();
    settle();
}

void BenchWindow::click(const char* buttonName)
{
    // findChild searches the window's whole child tree for a button with this object name.
    window_->findChild<QPushButton*>(QLatin1String(buttonName))->click();
}
