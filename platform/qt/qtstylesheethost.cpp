#include "platform/qt/qtstylesheethost.h"

#include <QWidget>

bool QtStyleSheetHost::applyStyleSheet(const QString& sheet, QString* error)
{
    if (!window_) {
        if (error)
            *error = QStringLiteral("No window to apply the skin to");
        return false;
    }
    window_->setStyleSheet(sheet);
    return true;
}
