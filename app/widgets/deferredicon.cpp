/*
 * Makes the real icon only when a paint, pixmap or size query first needs it: every such override
 * goes through icon(), which calls the loader and keeps what it returns. A clone copies the loader
 * and any icon already kept, so a clone made before the first load loads again on its own.
 */
#include "app/widgets/deferredicon.h"

#include <QPainter>

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> load) : load_(std::move(load)) {}

const QIcon& DeferredIconEngine::icon()
{
    // A loader that returns a null icon still fills icon_, so it is not called a second time.
    if (!icon_)
        icon_ = load_();
    return *icon_;
}

void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state)
{
    // The images are centred in rect whatever its shape.
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                         qreal scale)
{
    // Hands the scale on as the device pixel ratio, so high-density screens get sharper images.
    return icon().pixmap(size, scale, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

QIconEngine* DeferredIconEngine::clone() const
{
    return new DeferredIconEngine(*this);
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}
