#include "app/dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QStandardPaths>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/app.h"
#include "radio/catalog.h"

// ---------------------------------------------------------------- files

namespace {

// The filters as the chooser matches them.  "*.*" means every file on
// Windows; here it would hide names without a point, so that filter matches
// every file while its label still reads as the program names it.
QStringList NameFilters(const FileDialogSpec& request) {
  QStringList out;
  for (const FileFilter& f : request.filters) {
    QString text = QString::fromStdString(Tr(f.text));
#ifndef _WIN32
    if (f.pattern == "*.*") text.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
#endif
    out << text;
  }
  return out;
}

// Shows each filter under its own text in the chooser's list of types; the
// chooser keeps matching by the patterns it was given.
void LabelNameFilters(QFileDialog& dlg, const FileDialogSpec& request) {
  auto* types = dlg.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  if (!types || types->count() != static_cast<int>(request.filters.size())) return;
  for (int i = 0; i < types->count(); ++i) {
    types->setItemText(i, QString::fromStdString(Tr(request.filters[static_cast<size_t>(i)].text)));
  }
}

bool RunFileDialog(QWidget* owner, const FileDialogSpec& request, FileChoice& choice, bool save) {
  QFileDialog dlg(owner, QString::fromStdString(Tr(request.title)));
  if (owner) dlg.setWindowModality(Qt::WindowModal);
  dlg.setOption(QFileDialog::DontUseNativeDialog, true);
  dlg.setOption(QFileDialog::ReadOnly, false);
  dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dlg.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  const QStringList filters = NameFilters(request);
  if (!filters.isEmpty()) {
    dlg.setNameFilters(filters);
    dlg.selectNameFilter(filters.first());
    LabelNameFilters(dlg, request);
  }
  if (!request.defaultExt.empty()) dlg.setDefaultSuffix(QString::fromStdString(request.defaultExt));
  // Until a data folder is known the chooser starts where new documents and
  // templates are placed: the documents folder, else the home folder.
  QString start = QString::fromStdString(request.startDir);
  if (start.isEmpty() || !QFileInfo(start).isDir()) {
    start = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (start.isEmpty() || !QFileInfo(start).isDir()) start = QDir::homePath();
  }
  dlg.setDirectory(start);
  if (!request.initialName.empty()) dlg.selectFile(QString::fromStdString(request.initialName));
  if (dlg.exec() != QDialog::Accepted) return false;
  const QStringList files = dlg.selectedFiles();
  if (files.isEmpty()) return false;
  const QString path = QFileInfo(files.first()).absoluteFilePath();
  choice.path = path.toStdString();
  choice.name = QFileInfo(path).fileName().toStdString();
  return true;
}

}  // namespace

bool RunOpenFileDialog(QWidget* owner, const FileDialogSpec& request, FileChoice& choice) {
  return RunFileDialog(owner, request, choice, false);
}

bool RunSaveFileDialog(QWidget* owner, const FileDialogSpec& request, FileChoice& choice) {
  return RunFileDialog(owner, request, choice, true);
}
