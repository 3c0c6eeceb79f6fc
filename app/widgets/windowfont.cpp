/*
 * Picks the window's typeface once and builds its 9 point bold font from it.
 */
#include "app/widgets/windowfont.h"

#include <QFontDatabase>
#include <QStringList>

QString WindowFontFamily()
{
    // Set on the first call only, so a font installed later leaves the choice unchanged.
    static const QString family = QFontDatabase::families().contains(QStringLiteral("Arial"))
                                      ? QStringLiteral("Arial")
                                      : QStringLiteral("Liberation Sans");
    return family;
}

QFont WindowFont()
{
    QFont font(WindowFontFamily());
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}
