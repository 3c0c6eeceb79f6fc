#pragma once

#include <QtGlobal>

// Window measures are given in twips, 15 to a device-independent pixel.
inline constexpr double TwipsPerPixel = 15.0;

inline int PixelsOfTwips(int twips)
{
    return qRound(twips / TwipsPerPixel);
}
