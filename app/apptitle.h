#pragma once

#include <QString>

// The longest application title the system is given.
inline constexpr int MaxAppTitleLength = 40;

// Cuts the title at its last space, at least once, until it is at most 40 characters long.
// A title with no space left to cut at is used whole.
QString ShortenedTitle(const QString& productTitle);
