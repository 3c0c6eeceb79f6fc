#pragma once

#include <QString>

// The product title, also the window caption; the application title is this, shortened.
// One word leaves nothing to cut, so the application title is the whole of it.
inline constexpr const char* ProductTitle = "Quorvane";

// The longest application title the system is given.
inline constexpr int MaxAppTitleLength = 40;

// Cuts the title at its last space, at least once, until it is at most 40 characters long.
// A title with no space left to cut at is used whole.
QString ShortenedTitle(const QString& productTitle);
