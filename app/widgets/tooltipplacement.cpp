/*
 * Wraps a tool tip's text to the window and finds where the tip starts so its widest line stays
 * inside the window; PlaceToolTip wraps first, then measures the wrapped lines.
 */
#include "app/widgets/tooltipplacement.h"

#include <QFontMetrics>
#include <QStringList>

QString WrapText(const QString& text, const QFont& font, int maxWidth)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // A line's first word is always taken, even one wider than maxWidth, so no line is empty.
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= maxWidth) {
            line = longer;
            continue;
        }
        lines << line;
        line = word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

ToolTipPlacement PlaceToolTip(const QString& text, const QFont& font, QPoint pointer,
                              const QRect& window)
{
    ToolTipPlacement placed;
    placed.text = WrapText(text, font, window.width() - 2 * ToolTipFrame);
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString& line : placed.text.split(QLatin1Char('\n')))
        width = qMax(width, metrics.horizontalAdvance(line));
    width += ToolTipFrame;
    // With window left 0 and width 400 and a widest line of 188, width is 200 and rightmost 198,
    // so a pointer at x 300 moves to 198.
    const int rightmost = window.left() + window.width() - width - ToolTipOffset;
    placed.position = {qMax(window.left(), qMin(pointer.x(), rightmost)), pointer.y()};
    return placed;
}
