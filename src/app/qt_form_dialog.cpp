#include "app/qt_form_dialog.h"
#include "app/qt_translate.h"

#include <vector>

#include <QCloseEvent>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>

#include "app/qt_placement.h"

namespace {

std::vector<QtFormDialog*>& Running() {
  static std::vector<QtFormDialog*> running;
  return running;
}

}  // namespace

QtFormDialog::QtFormDialog(QWidget* owner, Form& form)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      owner_(owner),
      form_(form),
      view_(owner, this) {
  // Modal to the window that owns it only, so the help window stays usable
  // while a dialog is open.
  setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
  view_.command = [this](int id) { form_.OnCommand(id); };
  view_.notify = [this](int id, Notice n) { form_.OnNotify(id, n); };
  view_.timer = [this](int id) { form_.OnTimer(id); };
}

QtFormDialog::~QtFormDialog() {
  auto& running = Running();
  std::erase(running, this);
}

QtFormDialog* QtFormDialog::Active() {
  auto& running = Running();
  return running.empty() ? nullptr : running.back();
}

QPushButton* QtFormDialog::AddButton(int id, const QString& text, bool isDefault) {
  auto* b = new QPushButton(text, this);
  b->setAutoDefault(true);
  b->setDefault(isDefault);
  b->setObjectName(QStringLiteral("button%1").arg(id));
  view_.Bind(id, b);
  return b;
}

void QtFormDialog::SetResizable() {
  resizable_ = true;
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
  setSizeGripEnabled(true);
}

void QtFormDialog::AddShortcut(const QKeySequence& key, int id) {
  auto* shortcut = new QShortcut(key, this);
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, [this, id] { view_.UserCommand(id); });
}

bool QtFormDialog::Open() {
  // Most dialogs keep the size their layout asks for; stretching them would
  // only pull their rows apart.
  if (layout()) layout()->setSizeConstraint(resizable_ ? QLayout::SetMinimumSize : QLayout::SetFixedSize);
  TranslateWidgetTexts(this);
  NameControlsByTheirLabels(this);
  Running().push_back(this);
  form_.OnInit(view_);
  if (view_.Ended()) return false;
  adjustSize();
  CenterPopup(this, owner_);
  return true;
}

int QtFormDialog::Run() {
  if (Open()) exec();
  std::erase(Running(), this);
  return view_.Ended() ? view_.Result() : -1;
}

bool QtFormDialog::Show() {
  // Beside the job, not in front of a loop of its own.
  setWindowModality(Qt::NonModal);
  setWindowFlag(Qt::WindowCloseButtonHint, false);
  if (!Open()) return false;
  show();
  activateWindow();
  return true;
}

void QtFormDialog::reject() {
  if (view_.Ended()) {
    QDialog::reject();
    return;
  }
  // Escape is the Cancel button, and does nothing while that is disabled
  // (a transfer is running); a dialog without one closes.
  if (view_.IsBound(IDCANCEL)) {
    if (view_.IsEnabled(IDCANCEL)) view_.UserCommand(IDCANCEL);
    return;
  }
  form_.OnClose();
}

void QtFormDialog::closeEvent(QCloseEvent* event) {
  if (view_.Ended()) {
    event->accept();
    return;
  }
  event->ignore();
  form_.OnClose();
}
