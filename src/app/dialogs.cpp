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

#include "clone/serial.h"
#include "forms/app.h"
#include "forms/dlg_about.h"

// ---------------------------------------------------------------- About

QtDlgAbout::QtDlgAbout(QWidget* owner) : FormDialog(owner), form_(new DlgAbout(view())) {
  setWindowTitle(QString::fromLatin1(kAboutCaption));
  auto* top = new QVBoxLayout(this);
  auto* name = new QLabel(this);
  auto* version = new QLabel(this);
  for (QLabel* l : {name, version}) {
    l->setAlignment(Qt::AlignHCenter);
    top->addWidget(l);
  }
  QFont big = name->font();
  big.setBold(true);
  name->setFont(big);
  view().Bind(IDC_ABOUT_NAME, name);
  view().Bind(IDC_ABOUT_VERSION, version);
  top->addSpacing(8);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  QPushButton* ok = AddButton(IDOK, QStringLiteral("OK"));
  ok->setDefault(true);
  row->addWidget(ok);
  row->addStretch(1);
  top->addLayout(row);
  top->addStrut(220);
  form_->OnInit();
}

QtDlgAbout::~QtDlgAbout() { delete form_; }

void QtDlgAbout::OnButton(int id) { form_->OnCommand(id); }

void QtDlgAbout::OnCloseRequest() { form_->OnClose(); }

// ---------------------------------------------------------------- Setup Port

QtDlgSetupPort::QtDlgSetupPort(QWidget* owner) : FormDialog(owner) {
  setWindowTitle(QString::fromLatin1(DlgSetupPort::kCaption));
  auto* top = new QVBoxLayout(this);
  auto* label = new QLabel(QString::fromLatin1(DlgSetupPort::kListLabel), this);
  list_ = new QComboBox(this);
  list_->setObjectName(QStringLiteral("list101"));
  list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  list_->setMinimumContentsLength(12);
  label->setBuddy(list_);
  view().Bind(DlgSetupPort::IDC_PORTLIST, list_);
  top->addWidget(label);
  top->addWidget(list_);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  QPushButton* ok = AddButton(IDOK, QStringLiteral("OK"));
  ok->setDefault(true);
  row->addWidget(ok);
  row->addWidget(AddButton(IDCANCEL, QStringLiteral("Cancel")));
  top->addLayout(row);
}

int QtDlgSetupPort::Run(DlgSetupPort& form) {
  form_ = &form;
  // The list is filled before the dialog is sized, so it is wide enough for
  // the longest device description.
  form_->OnInitDialog(view());
  return FormDialog::Run();
}

void QtDlgSetupPort::OnOpen() { list_->setFocus(); }

void QtDlgSetupPort::OnButton(int id) {
  if (form_) form_->OnCommand(id);
}

void QtDlgSetupPort::OnCloseRequest() {
  if (form_) form_->OnClose();
}

// ---------------------------------------------------------------- files

namespace {

// The filters as the chooser matches them.  "*.*" means every file on
// Windows; here it would hide names without a point, so that filter matches
// every file while its label still reads as the program names it.
QStringList NameFilters(const FileDialogSpec& request) {
  QStringList out;
  for (const FileFilter& f : request.filters) {
    QString text = QString::fromStdString(f.text);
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
    types->setItemText(i, QString::fromStdString(request.filters[static_cast<size_t>(i)].text));
  }
}

bool RunFileDialog(QWidget* owner, const FileDialogSpec& request, FileChoice& choice, bool save) {
  QFileDialog dlg(owner, QString::fromStdString(request.title));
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
