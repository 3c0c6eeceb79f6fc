#include "app/settingsstore.h"

#include "platform/apperror.h"

#include <QSettings>

#include <memory>

namespace
{

const QString Organisation = QStringLiteral("Pellimor");
const QString Application = QStringLiteral("Quorvane");
const QString Section = QStringLiteral("Quorvane");

AppError cannotWrite(const QSettings& store)
{
    return AppError(AppError::PermissionDenied,
                    QStringLiteral("Cannot write the settings file %1").arg(store.fileName()));
}

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(QString fileName) : fileName_(std::move(fileName)) {}

static std::unique_ptr<QSettings> openStore(const QString& fileName)
{
    if (fileName.isEmpty())
        return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                           Organisation, Application);
    return std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

QString SettingsStore::fileName() const
{
    return openStore(fileName_)->fileName();
}

QString SettingsStore::Get(const QString& key, const QString& defaultValue)
{
    auto store = openStore(fileName_);
    store->beginGroup(Section);
    const QVariant value = store->value(key);
    if (!value.isValid())
        return defaultValue;
    // A value written by hand as a list ("a, b") reads back as one; keep its text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SettingsStore::Save(const QString& key, const QString& value)
{
    auto store = openStore(fileName_);
    store->beginGroup(Section);
    // The load step stores back what it has just read; rewriting (and flushing to disk) an
    // unchanged file would only slow every start. A store that cannot be written still fails.
    const QVariant stored = store->value(key);
    if (stored.typeId() == QMetaType::QString && stored.toString() == value) {
        if (store->isWritable())
            return;
        throw cannotWrite(*store);
    }
    store->setValue(key, value);
    store->endGroup();
    store->sync();
    switch (store->status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw cannotWrite(*store);
    case QSettings::FormatError:
        throw AppError(AppError::PermissionDenied,
                       QStringLiteral("The settings file %1 is damaged").arg(store->fileName()));
    }
}
