/*
 * Picks the row to scroll to when a drag nears the list's top or bottom edge.
 */
#include "filelist/carryscroll.h"

int CarryScrollRow(int screenY, int target, int rowCount)
{
    if (screenY < CarryScrollUpBelowY)
        return target > 1 ? target - 1 : 0;
    if (screenY > CarryScrollDownAboveY)
        return target + 1 <= rowCount ? target + 1 : 0;
    return 0;
}
