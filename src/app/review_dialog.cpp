// The builder of "Review Write": the summary, the changes in a list box in
// a fixed-pitch font (the channel lines are columns), "Don't show again"
// and Continue, Cancel and Help.
#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_builders.h"
#include "app/qt_form_dialog.h"
#include "forms/dlg_review_write.h"

void BuildReviewWrite(QtFormDialog& dlg) {
  using D = DlgReviewWrite;
  dlg.setWindowTitle(ToQt(D::kCaption));
  auto* top = new QVBoxLayout(&dlg);

  auto* summary = new QLabel(&dlg);
  summary->setTextFormat(Qt::PlainText);
  summary->setWordWrap(true);
  summary->setObjectName(QStringLiteral("label101"));
  dlg.Bind(D::IDC_SUMMARY, summary);
  top->addWidget(summary);

  auto* label = new QLabel(ToQt(D::kChangesLabel), &dlg);
  auto* changes = new QListWidget(&dlg);
  changes->setObjectName(QStringLiteral("list102"));
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  changes->setFont(fixed);
  const QFontMetrics fm(fixed);
  changes->setMinimumSize(fm.horizontalAdvance(QLatin1Char('M')) * 84, fm.height() * 16);
  label->setBuddy(changes);
  // A list view does not take its name from its buddy label; a screen
  // reader is given the label's words all the same.
  changes->setAccessibleName(ToQt(D::kChangesLabel).remove(QLatin1Char('&')));
  dlg.Bind(D::IDC_CHANGES, changes);
  top->addWidget(label);
  top->addWidget(changes, 1);

  auto* dontShow = new QCheckBox(ToQt(D::kDontShow), &dlg);
  dontShow->setObjectName(QStringLiteral("check103"));
  dlg.Bind(D::IDC_DONT_SHOW, dontShow);
  top->addWidget(dontShow);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(dlg.AddButton(IDOK, ToQt(D::kContinue), true));
  buttons->addWidget(dlg.AddButton(IDCANCEL, ToQt(D::kCancel)));
  buttons->addWidget(dlg.AddButton(IDHELP, ToQt(D::kHelp)));
  top->addLayout(buttons);
}
