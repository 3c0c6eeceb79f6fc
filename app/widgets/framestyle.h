#pragma once

#include <QProxyStyle>

// The window's frames: a thin outline over the frame's own background with the title set
// into the top line, so the frames stay as white as the window and the positions of the
// controls inside them leave room for the title.
class FrameStyle : public QProxyStyle
{
    Q_OBJECT
  public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};
