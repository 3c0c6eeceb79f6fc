#include "app/widgets/titlebar.h"

#include "app/widgets/contrast.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QWindow>

namespace
{

// Room above and below the title, and around the buttons.
constexpr int TextPad = 8;
constexpr int ButtonPad = 4;
constexpr int GlyphSide = 10;

enum class Glyph { Minimize, Close };

// The buttons' marks are drawn in the title's colour, so they read on any palette; the
// style's own title-bar pixmaps are black.
QPixmap glyphPixmap(Glyph glyph, const QColor& colour, qreal ratio)
{
    QPixmap pixmap(QSize(GlyphSide, GlyphSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap));
    const qreal far = GlyphSide - 1;
    if (glyph == Glyph::Minimize) {
        painter.drawLine(QPointF(1, far - 1), QPointF(far, far - 1));
    } else {
        painter.drawLine(QPointF(1, 1), QPointF(far, far));
        painter.drawLine(QPointF(1, far), QPointF(far, 1));
    }
    return pixmap;
}

QIcon glyphIcon(Glyph glyph, const QColor& colour)
{
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0})
        icon.addPixmap(glyphPixmap(glyph, colour, ratio));
    return icon;
}

} // namespace

TitleBar::TitleBar(QWidget* window) : QWidget(window), window_(window)
{
    setObjectName(QStringLiteral("TitleBar"));
    // Over the strip the pointer is the desktop's, as over any title bar.
    setCursor(Qt::ArrowCursor);
    QFont titleFont = window_->font();
    titleFont.setBold(true);
    setFont(titleFont);
    minimize_ = titleButton(QStringLiteral("Minimize"), tr("Minimize"));
    close_ = titleButton(QStringLiteral("Close"), tr("Close"));
    connect(minimize_, &QToolButton::clicked, window_, &QWidget::showMinimized);
    connect(close_, &QToolButton::clicked, window_, &QWidget::close);
    window_->installEventFilter(this);
    // The height is set once: the window's client area moves down by it.
    fitHeight();
    applyColours();
}

QToolButton* TitleBar::titleButton(const QString& name, const QString& text)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("TitleBar") + name);
    button->setAccessibleName(text);
    button->setAutoRaise(true);
    button->setIconSize(QSize(GlyphSide, GlyphSide));
    // Reached by pointer and screen reader; the keyboard keeps the window's own order.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void TitleBar::fitHeight()
{
    const int height = fontMetrics().height() + 2 * TextPad;
    setGeometry(0, 0, window_->width(), height);
    const int side = height - 2 * ButtonPad;
    for (QToolButton* button : {minimize_, close_})
        button->setFixedSize(side, side);
    setFixedHeight(height);
    placeButtons();
}

void TitleBar::applyColours()
{
    // The desktop's window colours, with a title that reads on them whatever the palette.
    const QPalette system = QApplication::palette();
    background_ = system.color(QPalette::Window);
    text_ = ColourAgainst(background_, {system.color(QPalette::WindowText)}, TextContrast);
    line_ = system.color(QPalette::Mid);
    for (QToolButton* button : {minimize_, close_}) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Window, background_);
        palette.setColor(QPalette::Button, background_);
        palette.setColor(QPalette::ButtonText, text_);
        button->setPalette(palette);
    }
    minimize_->setIcon(glyphIcon(Glyph::Minimize, text_));
    close_->setIcon(glyphIcon(Glyph::Close, text_));
    update();
}

QRect TitleBar::titleRect() const
{
    // Centred on the strip: as much room on the left as the buttons take on the right.
    const int reserved = width() - minimize_->x() + TextPad;
    return rect().adjusted(reserved, 0, -reserved, -1);
}

QString TitleBar::shownTitle() const
{
    return fontMetrics().elidedText(window_->windowTitle(), Qt::ElideRight, titleRect().width());
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::WindowTitleChange)
            update();
        else if (event->type() == QEvent::Resize)
            resize(window_->width(), height());
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::changeEvent(QEvent* event)
{
    // The buttons come after the first changes the constructor makes.
    if (close_ && (event->type() == QEvent::PaletteChange ||
                   event->type() == QEvent::ApplicationPaletteChange))
        applyColours();
    QWidget::changeEvent(event);
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    // The compositor moves the window: under Wayland only it knows where the window is.
    if (event->button() == Qt::LeftButton && window_->windowHandle())
        window_->windowHandle()->startSystemMove();
    event->accept();
}

void TitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setPen(line_);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.setPen(text_);
    painter.drawText(titleRect(), Qt::AlignCenter, shownTitle());
}

void TitleBar::resizeEvent(QResizeEvent*)
{
    placeButtons();
}

void TitleBar::placeButtons()
{
    const int top = (height() - close_->height()) / 2;
    close_->move(width() - ButtonPad - close_->width(), top);
    minimize_->move(close_->x() - ButtonPad - minimize_->width(), top);
}

bool WantsOwnTitleBar(QStringView platformName, const QMargins& frameMargins, Qt::WindowFlags flags)
{
    // Without the customize hint a window offers every button, maximize too.
    const bool withoutMaximize =
        (flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowMaximizeButtonHint);
    return platformName.startsWith(u"wayland") && !frameMargins.isNull() && withoutMaximize &&
           !(flags & Qt::FramelessWindowHint);
}
