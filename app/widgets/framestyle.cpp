/*
 * Draws group boxes as a one-pixel outline in the mid colour with the title cut into the top line.
 * Any other complex control, or an option that is not a group box option, is left to the proxied
 * style.
 */
#include "app/widgets/framestyle.h"

#include <QPainter>
#include <QStyleOption>

namespace
{
constexpr int TitleIndent = 8;
constexpr int TitlePadding = 2;
} // namespace

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QFontMetrics metrics = box->fontMetrics;
    const bool titled = !box->text.isEmpty();
    // The top line drops to half the font height, so it runs through the middle of the title.
    const int lineTop = titled ? metrics.height() / 2 : 0;
    // Saved and restored so the pen and brush set here do not carry over to later drawing.
    painter->save();
    painter->setPen(box->palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box->rect.adjusted(0, lineTop, -1, -1));
    if (titled) {
        // For text 40 pixels wide the title box is 44 wide, starting 8 pixels in from the frame's
        // left edge.
        const int width = metrics.horizontalAdvance(box->text) + 2 * TitlePadding;
        const QRect title(box->rect.left() + TitleIndent, box->rect.top(), width, metrics.height());
        // The title cuts the top line.
        if (widget)
            painter->fillRect(title, widget->palette().brush(widget->backgroundRole()));
        painter->setPen(box->palette.color(QPalette::WindowText));
        painter->drawText(title, Qt::AlignCenter | Qt::TextSingleLine, box->text);
    }
    painter->restore();
}
