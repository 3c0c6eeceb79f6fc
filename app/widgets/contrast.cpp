/*
 * Computes WCAG contrast from relative luminance and picks a colour that meets a minimum against a
 * background.
 */
#include "app/widgets/contrast.h"

#include <cmath>

namespace
{

double relativeLuminance(const QColor& colour)
{
    const auto channel = [](double c) {
        // Linearises an sRGB channel: 0.5 becomes about 0.214.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 keeps black's zero luminance from dividing by zero: white on black gives 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ColourAgainst(const QColor& background, const QList<QColor>& wanted, double minimum)
{
    // Invalid colours are skipped; the list order is the preference.
    for (const QColor& colour : wanted)
        if (colour.isValid() && ContrastRatio(colour, background) >= minimum)
            return colour;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // A tie goes to black.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}
