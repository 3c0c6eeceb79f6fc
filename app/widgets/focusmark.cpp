/*
 * Keeps a ring widget, a child of the window, around the focused control. Application focus
 * changes go to follow(), which keeps only controls inside the window and watches the chosen one
 * with an event filter. Every path, whether a focus change, setWanted() or a watched move, resize,
 * show, hide or palette change, ends in place(), which picks the colour, sizes the ring and shows
 * or hides it.
 */
#include "app/widgets/focusmark.h"

#include "app/widgets/contrast.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

FocusMark::FocusMark(QWidget* window) : QWidget(window), window_(window)
{
    setObjectName(QStringLiteral("FocusMark"));
    // Clicks over the ring reach the control beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Only the widget gaining focus matters; a null one means focus left the application.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusMark::follow(QWidget* focused)
{
    // Focus on the ring itself, or on a widget outside the window, counts as no control.
    if (focused && (focused == this || !window_->isAncestorOf(focused)))
        focused = nullptr;
    // Same control: the ring is only placed again.
    if (marked_ == focused) {
        place();
        return;
    }
    // The old control is no longer watched, so its moves stop placing the ring.
    if (marked_)
        marked_->removeEventFilter(this);
    marked_ = focused;
    if (marked_)
        marked_->installEventFilter(this);
    place();
}

void FocusMark::setWanted(bool wanted)
{
    wanted_ = wanted;
    place();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == marked_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::PaletteChange:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::place()
{
    // A hidden control gets no ring even while it keeps the focus.
    if (!wanted_ || !marked_ || !marked_->isVisible()) {
        hide();
        return;
    }
    // Against what lies around the control: its container's background.
    const QWidget* around = marked_->parentWidget() ? marked_->parentWidget() : window_;
    const QPalette& palette = around->palette();
    const QColor background = palette.color(around->backgroundRole());
    colour_ = ColourAgainst(
        background, {palette.color(QPalette::Highlight), palette.color(around->foregroundRole())},
        MarkContrast);
    // With Gap 1 and Width 2, a 100x20 control at (10,10) gives inner (9,9) 102x22 and outer (7,7)
    // 106x26.
    const QRect inner(marked_->mapTo(window_, QPoint(-Gap, -Gap)),
                      marked_->size() + QSize(2 * Gap, 2 * Gap));
    const QRect outer = inner.adjusted(-Width, -Width, Width, Width);
    setGeometry(outer);
    // Only the 2-pixel band survives the mask, so the control shows through the middle.
    setMask(QRegion(rect()) - QRegion(rect().adjusted(Width, Width, -Width, -Width)));
    // Raised so sibling controls do not cover it.
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fills the whole widget; the mask cuts this down to the ring.
    painter.fillRect(rect(), colour_);
}
