#pragma once

#include <QColor>
#include <QList>

// How well two colours tell apart, as the accessibility guidelines (WCAG) reckon it: from 1
// (the same) to 21 (black and white). Text wants 4.5 or more, a focus mark 3 or more.
double ContrastRatio(const QColor& a, const QColor& b);

inline constexpr double TextContrast = 4.5;
inline constexpr double MarkContrast = 3.0;

// The first of the wanted colours that stands out from the background by at least the
// minimum; where none does, black or white, whichever stands out more.
QColor ColourAgainst(const QColor& background, const QList<QColor>& wanted, double minimum);
