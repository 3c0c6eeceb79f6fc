#pragma once

#include <QPointer>
#include <QWidget>

// A ring of two pixels around the control that has the focus, in a colour that stands out
// from the window around it by at least 3:1, whatever the desktop's style draws (or does
// not) for focus. It lies over the window and takes no input.
class FocusMark : public QWidget
{
    Q_OBJECT
  public:
    static constexpr int Width = 2;
    static constexpr int Gap = 1;

    // Marks the focused controls inside the window.
    explicit FocusMark(QWidget* window);

    // The control the ring is around, or none.
    QWidget* marked() const { return marked_; }
    // The ring's colour.
    QColor colour() const { return colour_; }

    // Follows the focus now (the focus can be set before the mark is made).
    void follow(QWidget* focused);
    // Whether to mark at all (on at first).
    void setWanted(bool wanted);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void place();

    QWidget* window_;
    QPointer<QWidget> marked_;
    QColor colour_;
    bool wanted_ = true;
};
