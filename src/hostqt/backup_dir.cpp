#include "hostqt/backup_dir.h"

#include <QDir>
#include <QStandardPaths>

std::string HostBackupDir() {
  // The generic data folder with the program's name added is the
  // application data folder of the GUI, and the same for quorlin-cli.
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (data.isEmpty()) return {};
  return QDir::toNativeSeparators(data + QStringLiteral("/Quorlin/backups")).toStdString();
}
