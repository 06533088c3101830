#include "hostqt/ini_profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "clone/profile_text.h"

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

IniProfile::IniProfile(const QString& path) : path_(path) {}

QString IniProfile::FilePath() const { return path_; }

std::string IniProfile::ReadFile() const {
  QFile f(path_);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<std::string> IniProfile::Get(const std::string& entry) {
  return GetProfileText(ReadFile(), pszProfileSection, entry);
}

void IniProfile::Set(const std::string& entry, const std::string& value) {
  // The file as it is now, so a change made meanwhile by another copy of the
  // program (the command-line tool, say) is kept.  A failed write is not
  // reported: the setting still holds for this run.
  const std::string text = SetProfileText(ReadFile(), pszProfileSection, entry, value);
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile f(path_);
  if (!f.open(QIODevice::WriteOnly)) return;
  f.write(text.data(), static_cast<qint64>(text.size()));
  f.commit();
}

std::string HostFallbackDataDir() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!docs.isEmpty() && QDir(docs).exists()) return QDir::toNativeSeparators(docs).toStdString();
  return QDir::toNativeSeparators(QDir::homePath()).toStdString();
}
