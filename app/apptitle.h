#pragma once

#include <QString>

// The full product title; the application title is this, shortened.
inline constexpr const char* ProductTitle =
    "Quorvane FLV to AVI and MPEG Batch Converter by Pellimor";

// The longest application title the system is given.
inline constexpr int MaxAppTitleLength = 40;

// Cuts the title at its last space, at least once, until it is at most 40 characters long.
// A title with no space left to cut at is used whole.
QString ShortenedTitle(const QString& productTitle);
