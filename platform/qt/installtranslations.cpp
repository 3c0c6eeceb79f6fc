#include "platform/qt/installtranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace
{

// The catalogue of the first language in the desktop's list that has one; null where an
// English (or C) entry comes first, or none has one.
QTranslator* OurCatalogue(QCoreApplication& app)
{
    for (const QString& entry : QLocale::system().uiLanguages()) {
        const QLocale language(entry);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return nullptr;
        auto* translator = new QTranslator(&app);
        // "pt-PT" is tried as "pt_PT", then "pt"; "zh-Hans-CN" also as "zh_CN".
        QString name = entry;
        name.replace(u'-', u'_');
        for (const QString& candidate : {name, language.name()}) {
            if (translator->load(QStringLiteral("quorvane_") + candidate, QStringLiteral(":/i18n")))
                return translator;
        }
        delete translator;
    }
    return nullptr;
}

} // namespace

void InstallTranslations(QCoreApplication& app)
{
    QTranslator* ours = OurCatalogue(app);
    if (ours == nullptr)
        return;
    QCoreApplication::installTranslator(ours);
    // Qt's catalogue follows ours, not the desktop's list, so its buttons and our captions
    // always speak the same language.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + ours->language(),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}
