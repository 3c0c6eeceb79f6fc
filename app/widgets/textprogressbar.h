#pragma once

#include <QProgressBar>

// A progress bar that shows a text of its own, taken as it is: QProgressBar's format would
// expand "%p" or "%v" inside a file name.
class TextProgressBar : public QProgressBar
{
    Q_OBJECT
  public:
    explicit TextProgressBar(QWidget* parent = nullptr);

    void setBarText(const QString& text);
    QString text() const override { return text_; }

  private:
    QString text_;
};
