#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

// A tool tip that stays on the window and so on the screen, also where the platform does not
// tell where the window is (Wayland) and cannot move a tip that runs past the screen's edge.
struct ToolTipPlacement {
    // The text broken into lines no wider than the window allows.
    QString text;
    // Where to show it (QToolTip::showText), in the same coordinates as the window's rect.
    QPoint position;
};

// The room a tool tip's frame and margins take beside its text, and the offset from the
// given position at which the tip appears.
inline constexpr int ToolTipFrame = 12;
inline constexpr int ToolTipOffset = 2;

// The text broken at spaces into lines of at most maxWidth pixels in the font; a word wider
// than that keeps a line of its own.
QString WrapText(const QString& text, const QFont& font, int maxWidth);

// Wraps the text to the window's width and places the tip at the pointer, moved left where
// it would run past the window's right edge.
ToolTipPlacement PlaceToolTip(const QString& text, const QFont& font, QPoint pointer,
                              const QRect& window);
