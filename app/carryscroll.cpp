/*
 * Picks the neighbouring row to bring into view while a row is carried, from the pointer's height
 * on the screen.
 */
#include "app/carryscroll.h"

int CarryScrollRow(int screenY, int target, int rowCount)
{
    if (screenY < CarryScrollUpBelowY)
        return target > 0 ? target - 1 : NoScrollRow;
    if (screenY > CarryScrollDownAboveY)
        return target + 1 < rowCount ? target + 1 : NoScrollRow;
    return NoScrollRow;
}
