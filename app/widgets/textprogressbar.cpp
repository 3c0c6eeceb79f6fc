#include "app/widgets/textprogressbar.h"

TextProgressBar::TextProgressBar(QWidget* parent) : QProgressBar(parent)
{
    setRange(0, 100);
    setValue(0);
    setTextVisible(true);
    setAlignment(Qt::AlignCenter);
}

void TextProgressBar::setBarText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    // Screen readers read the bar by its text.
    setAccessibleName(text);
    update();
}
