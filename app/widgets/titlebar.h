#pragma once

#include <QColor>
#include <QMargins>
#include <QStringView>
#include <QWidget>

class QToolButton;

// The window's own title bar, for where the toolkit would otherwise draw one: Qt's decoration
// on Wayland always offers to maximize, which a window of fixed size cannot do. It shows the
// window's title and a minimize and a close button; pressing and dragging it moves the window.
// It lies along the top of the window, above the client area.
class TitleBar : public QWidget
{
    Q_OBJECT
  public:
    explicit TitleBar(QWidget* window);

    // The title as drawn: the window's, elided to the room the buttons leave.
    QString shownTitle() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QToolButton* titleButton(const QString& name, const QString& text);
    void applyColours();
    void fitHeight();
    void placeButtons();
    QRect titleRect() const;

    QWidget* window_;
    QToolButton* minimize_ = nullptr;
    QToolButton* close_ = nullptr;
    QColor background_;
    QColor text_;
    QColor line_;
};

// Whether a window without a maximize button wants its own title bar: only where Qt draws the
// decoration itself (Wayland, when the compositor draws none, shows as frame margins), since
// Qt's decoration ignores the window's buttons. A compositor's own decoration, X11's window
// manager and a frameless window are left as they are.
bool WantsOwnTitleBar(QStringView platformName, const QMargins& frameMargins,
                      Qt::WindowFlags flags);
