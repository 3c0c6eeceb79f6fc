#include "platform/qt/settingsstore.h"

#include "platform/apperror.h"
#include "platform/pathcodec.h"
#include "platform/pathhelpers.h"
#include "platform/posix/filesystem.h"
#include "platform/posix/settingsfileprobe.h"
#include "platform/settingkeys.h"
#include "platform/settingsnotsaved.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace
{

const QString Organisation = QLatin1String(MakerName);
const QString Application = QLatin1String(ProgramName);
const QString Section = QLatin1String(SettingsSection);

// A file this large is no settings file of ours, and reading it whole at every access would
// make every key typed wait for it.
constexpr qint64 MaxFileBytes = 1024 * 1024;

SettingsNotSaved cannotWrite(const QString& fileName)
{
    QString reason = FileSystem::WhyNotWritable(fileName);
    if (reason.isEmpty())
        reason = QCoreApplication::translate("SettingsStore", "the file could not be written");
    return SettingsNotSaved(
        AppError(AppError::PermissionDenied,
                 QCoreApplication::translate("SettingsStore", "Cannot write the settings file %1")
                     .arg(fileName)),
        fileName, reason);
}

// QSettings writes a text as UTF-8, which turns escaped bytes (U+DC80..U+DCFF) into
// replacement characters. Such a text is stored as its bytes instead, which QSettings keeps
// exactly; every other text is stored as before, so existing files read the same.
QVariant storedForm(const QString& text)
{
    if (PathCodec::hasEscapedBytes(text))
        return PathCodec::encode(text);
    return text;
}

QString textOf(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return PathCodec::decode(value.toByteArray());
    // A value written by hand as a list ("a, b") reads back as one; keep its text.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

} // namespace

namespace
{

// Worked out as QSettings does, without one: a QSettings reads the file as it is made.
QString resolvedPath(const QString& fileName)
{
    if (!fileName.isEmpty())
        return QFileInfo(fileName).absoluteFilePath();
    const QString folder = JoinPath(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), Organisation);
    return JoinPath(folder, Application + QStringLiteral(".conf"));
}

} // namespace

SettingsStore::SettingsStore() : path_(resolvedPath(QString())) {}

SettingsStore::SettingsStore(const QString& fileName) : path_(resolvedPath(fileName)) {}

// Always the one file: a QSettings made from the organisation and application names would
// also read the organisation's file and the system's ones for keys the user's file lacks, and
// open each of them, a FIFO too, as it is made.
static std::unique_ptr<QSettings> openStore(const QString& path)
{
    auto store = std::make_unique<QSettings>(path, QSettings::IniFormat);
    store->setFallbacksEnabled(false);
    return store;
}

QString SettingsStore::fileName() const
{
    return path_;
}

// QSettings reads the file as it is made and blocks forever on a FIFO; a device or a folder is
// no store either. Such a path reads as missing and cannot be written.
bool SettingsStore::usable() const
{
    return FileSystem::IsRegularOrMissing(path_);
}

bool SettingsStore::tooLarge()
{
    if (FileSystem::RegularFileSize(path_) <= MaxFileBytes)
        return false;
    // Told once, at the first read, as a damaged value is; then the defaults hold and the file
    // is left as it is.
    if (!toldTooLarge_) {
        toldTooLarge_ = true;
        throw AppError(
            AppError::InvalidFileFormat,
            QCoreApplication::translate("SettingsStore",
                                        "The settings file %1 is larger than 1 MiB: it is neither "
                                        "read nor written")
                .arg(path_));
    }
    return true;
}

QString SettingsStore::Get(const QString& key, const QString& defaultValue)
{
    if (!usable() || tooLarge())
        return defaultValue;
    auto store = openStore(path_);
    store->beginGroup(Section);
    const QVariant value = store->value(key);
    if (!value.isValid())
        return defaultValue;
    return textOf(value);
}

void SettingsStore::Save(const QString& key, const QString& value)
{
    if (!usable())
        throw cannotWrite(path_);
    if (tooLarge())
        return;
    auto store = openStore(path_);
    store->beginGroup(Section);
    // The load step stores back what it has just read; rewriting (and flushing to disk) an
    // unchanged file would only slow every start. A store that cannot be written still fails.
    const QVariant wanted = storedForm(value);
    const QVariant stored = store->value(key);
    if (stored.typeId() == wanted.typeId() && textOf(stored) == value) {
        if (store->isWritable())
            return;
        throw cannotWrite(store->fileName());
    }
    store->setValue(key, wanted);
    store->endGroup();
    store->sync();
    switch (store->status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw cannotWrite(store->fileName());
    case QSettings::FormatError:
        throw SettingsNotSaved(
            AppError(AppError::PermissionDenied,
                     QCoreApplication::translate("SettingsStore", "The settings file %1 is damaged")
                         .arg(store->fileName())),
            store->fileName(), QCoreApplication::translate("SettingsStore", "the file is damaged"));
    }
}
