/*
 * Builds a fresh TestForm and a MainWindow over that form for each test. Controls are found by
 * object name, and the window is shown and waited on until it is active.
 */
#pragma once

#include "app/widgets/mainwindow.h"
#include "testform.h"

#include <QApplication>
#include <QtTest>

#include <memory>

// The main window on a Form1 of scripted fakes, made afresh for every test function.
class WindowFixture
{
  protected:
    std::unique_ptr<TestForm> t_;
    std::unique_ptr<MainWindow> w_;

    template <typename T = QWidget> T* control(const char* name)
    {
        auto* widget = w_->findChild<T*>(QLatin1String(name));
        if (!widget)
            qWarning("no control %s", name);
        return widget;
    }
    void showWindow()
    {
        w_->show();
        QApplication::setActiveWindow(w_.get());
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }

    void makeWindow()
    {
        t_ = std::make_unique<TestForm>();
        w_ = std::make_unique<MainWindow>(*t_->form);
    }
    // The window is reset first because it was built over the TestForm's form and must not outlive
    // it.
    void dropWindow()
    {
        w_.reset();
        t_.reset();
    }
};
