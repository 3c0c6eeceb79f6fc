#pragma once

// While a row is carried, the list scrolls by the pointer's vertical position on the whole
// screen: above the band it brings the row over the target into view, below it the row
// under the target. Inside the band nothing scrolls.
inline constexpr int CarryScrollUpBelowY = 305;
inline constexpr int CarryScrollDownAboveY = 364;

inline constexpr int NoScrollRow = -1;

// The row to scroll into view after a swap with `target`, or NoScrollRow for none.
int CarryScrollRow(int screenY, int target, int rowCount);
