#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <optional>

// An icon whose images are made the first time something asks for them (a size, a pixmap, a
// paint) instead of when the icon is made: a window system that shows no window icons never
// asks, and the start does not wait for images nobody sees.
class DeferredIconEngine : public QIconEngine
{
  public:
    // load makes the real icon; it is called at most once per engine and its copies.
    explicit DeferredIconEngine(std::function<QIcon()> load);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    // Answered without loading: the maker of the engine only makes one when there are images.
    bool isNull() override { return false; }

  private:
    const QIcon& icon();

    std::function<QIcon()> load_;
    std::optional<QIcon> icon_;
};
