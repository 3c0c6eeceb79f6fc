/*
 * Trims the product title word by word from its end until it fits the application-title limit.
 */
#include "app/apptitle.h"

QString ShortenedTitle(const QString& productTitle)
{
    QString title = productTitle;
    do {
        const qsizetype space = title.lastIndexOf(QLatin1Char(' '));
        // Once no space is left, even after earlier cuts, the untouched original comes back rather
        // than a partial cut.
        if (space < 0)
            return productTitle;
        title.truncate(space);
    } while (title.size() > MaxAppTitleLength);
    return title;
}
