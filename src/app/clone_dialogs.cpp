#include "app/clone_dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/pcbar_widget.h"
#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "clone/templates.h"

// ---------------------------------------------------------------- view

void QtCloneView::EndDialog(int result) {
  // The timers belong to the dialog window and end with it.
  for (auto& [id, timer] : timers_) timer->stop();
  form_.EndDialog(result);
}

void QtCloneView::StartTimer(int id, unsigned periodMs) {
  QTimer*& timer = timers_[id];
  if (!timer) {
    timer = new QTimer(timerParent_);
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, timerParent_, [this, id] {
      if (dialog_ && !form_.Ended()) dialog_->OnTimer(id);
    });
  }
  timer->start(static_cast<int>(periodMs));
}

void QtCloneView::StopTimer(int id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) it->second->stop();
}

bool QtCloneView::TimerRunning(int id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second->isActive();
}

void QtCloneView::GetClientSize(int id, int& width, int& height) {
  QWidget* w = form_.Widget(id);
  width = w ? w->width() : 0;
  height = w ? w->height() : 0;
}

void QtCloneView::Repaint(int id) {
  if (bar_ && form_.Widget(id) == bar_) {
    bar_->RequestRepaint();
  } else if (QWidget* w = form_.Widget(id)) {
    w->update();
  }
}

// ---------------------------------------------------------------- transfers

QtTransferDialog* QtTransferDialog::active_ = nullptr;

namespace {

QLabel* StepLabel(const char* text, QWidget* parent) {
  auto* l = new QLabel(QString::fromLatin1(text), parent);
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

QtTransferDialog::QtTransferDialog(QWidget* owner, Kind kind, CloneDialog& dialog, PcBar& bar)
    : FormDialog(owner), dialog_(dialog), clone_(view(), this) {
  auto* top = new QVBoxLayout(this);
  const bool read = kind == Read;
  setWindowTitle(QString::fromLatin1(read ? DlgReadFT50::kCaption : DlgWriteFT50::kCaption));

  QLabel* heading = StepLabel(read ? DlgReadFT50::kHeading : DlgWriteFT50::kHeading, this);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  top->addWidget(heading);
  if (read) view().Bind(IDC_READ_HEADING, heading);

  auto* steps = new QVBoxLayout;
  steps->setContentsMargins(16, 0, 0, 0);
  QLabel* last = nullptr;
  if (read) {
    for (const char* s : DlgReadFT50::kSteps) steps->addWidget(last = StepLabel(s, this));
  } else {
    for (const char* s : DlgWriteFT50::kSteps) steps->addWidget(last = StepLabel(s, this));
  }
  view().Bind(IDC_LAST_STEP, last);
  top->addLayout(steps);

  if (!read) {
    auto* tplRow = new QHBoxLayout;
    auto* use = new QCheckBox(QString::fromLatin1(DlgWriteFT50::kUseTemplate), this);
    use->setObjectName(QStringLiteral("check102"));
    view().Bind(IDC_USE_TEMPLATE, use);
    tplRow->addWidget(use);
    tplRow->addStretch(1);
    tplRow->addWidget(AddButton(IDC_BROWSE_TEMPLATE, QString::fromLatin1(DlgWriteFT50::kBrowseTemplate)));
    top->addSpacing(6);
    top->addLayout(tplRow);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(StepLabel(DlgWriteFT50::kTemplateLabel, this));
    QLabel* name = StepLabel(DlgWriteFT50::kTemplateNone, this);
    name->setObjectName(QStringLiteral("label104"));
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 20);
    view().Bind(IDC_TEMPLATE_NAME, name);
    nameRow->addWidget(name, 1);
    top->addLayout(nameRow);
  }

  top->addSpacing(6);
  barWidget_ = new PcBarWidget(this);
  barWidget_->SetModel(&bar);
  view().Bind(IDC_PCBAR, barWidget_);
  clone_.SetBar(barWidget_);
  top->addWidget(barWidget_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  if (!read) {
    QPushButton* ok = AddButton(IDOK, QStringLiteral("OK"));
    ok->setDefault(true);
    buttons->addWidget(ok);
  }
  buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("Cancel")));
  buttons->addWidget(AddButton(IDHELP, QStringLiteral("Help")));
  top->addLayout(buttons);

  clone_.SetDialog(&dialog_);
}

QtTransferDialog::~QtTransferDialog() {
  if (active_ == this) active_ = nullptr;
}

void QtTransferDialog::OnOpen() {
  active_ = this;
  dialog_.OnInit(clone_);
}

void QtTransferDialog::DeliverNotify(unsigned bits) {
  if (!view().Ended()) dialog_.OnCommNotify(bits);
}

void QtTransferDialog::OnButton(int id) {
  if (!view().Ended()) dialog_.OnCommand(id);
}

void QtTransferDialog::OnCloseRequest() {
  if (!view().Ended()) dialog_.OnClose();
}

// ---------------------------------------------------------------- write done

QtDlgWriteDone::QtDlgWriteDone(QWidget* owner, DlgWriteFT50Done& form)
    : FormDialog(owner), form_(form) {
  setWindowTitle(QString::fromLatin1(DlgWriteFT50Done::kCaption));
  auto* top = new QVBoxLayout(this);
  const int n = static_cast<int>(std::size(DlgWriteFT50Done::kLines));
  for (int i = 0; i < n; ++i) {
    QLabel* l = StepLabel(DlgWriteFT50Done::kLines[i], this);
    if (i == n - 1) {
      l->setAlignment(Qt::AlignHCenter);
      top->addSpacing(6);
    }
    top->addWidget(l);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* ok = AddButton(IDOK, QStringLiteral("OK"));
  ok->setDefault(true);
  buttons->addWidget(ok);
  buttons->addWidget(AddButton(IDHELP, QStringLiteral("Help")));
  buttons->addStretch(1);
  top->addLayout(buttons);
}

void QtDlgWriteDone::OnOpen() { form_.OnInit(view()); }

void QtDlgWriteDone::OnButton(int id) {
  if (!view().Ended()) form_.OnCommand(id);
}

void QtDlgWriteDone::OnCloseRequest() {
  if (!view().Ended()) form_.OnClose();
}

// ---------------------------------------------------------------- template

QtDlgCreateTemplate::QtDlgCreateTemplate(QWidget* owner, DlgCreateTemplate& form)
    : FormDialog(owner), form_(form) {
  setWindowTitle(QString::fromLatin1(DlgCreateTemplate::kCaption));
  auto* top = new QVBoxLayout(this);
  auto* prompt = StepLabel(DlgCreateTemplate::kPrompt, this);
  auto* name = new QLineEdit(this);
  name->setObjectName(QStringLiteral("edit102"));
  prompt->setBuddy(name);
  view().Bind(IDC_TPL_NAME, name);
  top->addWidget(prompt);
  top->addWidget(name);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* save = AddButton(IDC_TPL_SAVE, QStringLiteral("Save"));
  save->setDefault(true);
  buttons->addWidget(save);
  buttons->addWidget(AddButton(IDCANCEL, QStringLiteral("Cancel")));
  buttons->addWidget(AddButton(IDHELP, QStringLiteral("Help")));
  top->addLayout(buttons);
  // Enter in the name field reaches Save as the default button, once.
}

void QtDlgCreateTemplate::OnOpen() { form_.OnInit(view()); }

void QtDlgCreateTemplate::OnButton(int id) {
  if (!view().Ended()) form_.OnCommand(id);
}

void QtDlgCreateTemplate::OnCloseRequest() {
  if (!view().Ended()) form_.OnClose();
}
