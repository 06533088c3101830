#include "hostqt/ini_profile.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>

namespace {
QString Key(const std::string& entry) {
  return QString::fromLatin1(pszProfileSection) + QLatin1Char('/') + QString::fromStdString(entry);
}
}  // namespace

QString IniProfile::DefaultPath() {
#ifdef Q_OS_WIN
  // The file the command line keeps on Windows too: %APPDATA%\Quorlin.
  const QString config = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
#else
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
#endif
  return config + QStringLiteral("/Quorlin/quorlin.ini");
}

IniProfile::IniProfile() : IniProfile(DefaultPath()) {}

IniProfile::IniProfile(const QString& path) : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

QString IniProfile::FilePath() const { return settings_->fileName(); }

std::optional<std::string> IniProfile::Get(const std::string& entry) {
  const QVariant v = settings_->value(Key(entry));
  if (!v.isValid()) return std::nullopt;
  // A value with commas that was not written by the program reads as a list;
  // it is one text all the same.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(',')).toStdString();
  return v.toString().toStdString();
}

void IniProfile::Set(const std::string& entry, const std::string& value) {
  settings_->setValue(Key(entry), QString::fromStdString(value));
  settings_->sync();
}

std::string HostFallbackDataDir() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!docs.isEmpty() && QDir(docs).exists()) return QDir::toNativeSeparators(docs).toStdString();
  return QDir::toNativeSeparators(QDir::homePath()).toStdString();
}
