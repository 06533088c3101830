// The builders of the transfer dialogs: "Read FT-50", "Write FT-50",
// "FT-50 Write Completed" and "Create Template".
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_builders.h"
#include "app/pcbar_widget.h"
#include "app/qt_form_dialog.h"
#include "forms/dlg_create_template.h"
#include "forms/dlg_read_ft50.h"
#include "forms/dlg_write_done.h"
#include "forms/dlg_write_ft50.h"

namespace {

// Plain text keeps Qt from reading markup into a caption that happens to contain tags.
QLabel* StepLabel(const char* text, QWidget* parent) {
  auto* l = new QLabel(ToQt(text), parent);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// The frame both transfers share; write adds the template rows and OK.
void BuildTransfer(QtFormDialog& dlg, bool read) {
  // Constructing the layout on the dialog makes it the dialog's own; the rows added below are
  // nested in it, and their order here is their order on screen.
  auto* top = new QVBoxLayout(&dlg);
  dlg.setWindowTitle(ToQt(read ? DlgReadFT50::kCaption : DlgWriteFT50::kCaption));

  QLabel* heading = StepLabel(read ? DlgReadFT50::kHeading : DlgWriteFT50::kHeading, &dlg);
  // Changes a copy of the label's font, so family and size stay those of the current style.
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);
  top->addWidget(heading);
  // Only the reading dialog can reach its heading by id; when writing, the heading is fixed text.
  if (read) dlg.Bind(IDC_READ_HEADING, heading);

  auto* steps = new QVBoxLayout;
  steps->setContentsMargins(16, 0, 0, 0);
  // Each pass of the loop overwrites this, so afterwards it points to the final step, the one
  // bound to IDC_LAST_STEP. Adding a step to the array moves the binding along with it.
  QLabel* last = nullptr;
  if (read) {
    for (const char* s : DlgReadFT50::kSteps) steps->addWidget(last = StepLabel(s, &dlg));
  } else {
    for (const char* s : DlgWriteFT50::kSteps) steps->addWidget(last = StepLabel(s, &dlg));
  }
  dlg.Bind(IDC_LAST_STEP, last);
  top->addLayout(steps);

  if (!read) {
    auto* tplRow = new QHBoxLayout;
    auto* use = new QCheckBox(ToQt(DlgWriteFT50::kUseTemplate), &dlg);
    use->setObjectName(QStringLiteral("check102"));
    dlg.Bind(IDC_USE_TEMPLATE, use);
    tplRow->addWidget(use);
    tplRow->addStretch(1);
    // The button gets its id through AddButton, so unlike the check box it needs no Bind call
    // here.
    tplRow->addWidget(dlg.AddButton(IDC_BROWSE_TEMPLATE, ToQt(DlgWriteFT50::kBrowseTemplate)));
    top->addSpacing(6);
    top->addLayout(tplRow);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(StepLabel(DlgWriteFT50::kTemplateLabel, &dlg));
    // Shows the "none" text until something else is set through IDC_TEMPLATE_NAME.
    QLabel* name = StepLabel(DlgWriteFT50::kTemplateNone, &dlg);
    name->setObjectName(QStringLiteral("label104"));
    // Reserves room for 20 wide letters, so the row does not depend on how short the first text
    // is. The stretch factor below gives the name any width left over.
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 20);
    dlg.Bind(IDC_TEMPLATE_NAME, name);
    nameRow->addWidget(name, 1);
    top->addLayout(nameRow);
  }

  top->addSpacing(6);
  auto* bar = new PcBarWidget(&dlg);
  bar->setObjectName(QStringLiteral("pcbar"));
  // The cast is unchecked: this builder may be used only with a form that derives from
  // CloneDialog, since the bar's model comes from there.
  bar->SetModel(&static_cast<CloneDialog&>(dlg.form()).Bar());
  dlg.Bind(IDC_PCBAR, bar);
  top->addWidget(bar);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // Reading offers no OK, so that dialog asks for no default button either.
  if (!read) buttons->addWidget(dlg.AddButton(IDOK, QStringLiteral("OK"), true));
  buttons->addWidget(dlg.AddButton(IDCANCEL, QStringLiteral("Cancel")));
  buttons->addWidget(dlg.AddButton(IDHELP, QStringLiteral("Help")));
  top->addLayout(buttons);
}

}  // namespace

void BuildReadFT50(QtFormDialog& dlg) { BuildTransfer(dlg, true); }

void BuildWriteFT50(QtFormDialog& dlg) { BuildTransfer(dlg, false); }

void BuildWriteFT50Done(QtFormDialog& dlg) {
  dlg.setWindowTitle(ToQt(DlgWriteFT50Done::kCaption));
  auto* top = new QVBoxLayout(&dlg);
  // Taken from the array, so the special treatment of the closing line follows when lines are
  // added: with three lines it applies at i == 2.
  const int n = static_cast<int>(std::size(DlgWriteFT50Done::kLines));
  for (int i = 0; i < n; ++i) {
    QLabel* l = StepLabel(DlgWriteFT50Done::kLines[i], &dlg);
    if (i == n - 1) {
      // Centers the closing line and sets it apart from the text above by 6 pixels.
      l->setAlignment(Qt::AlignHCenter);
      top->addSpacing(6);
    }
    top->addWidget(l);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(dlg.AddButton(IDOK, QStringLiteral("OK"), true));
  buttons->addWidget(dlg.AddButton(IDHELP, QStringLiteral("Help")));
  // Together with the stretch before the buttons this centers them; the other dialogs here have
  // just the leading one and push theirs to the right.
  buttons->addStretch(1);
  top->addLayout(buttons);
}

void BuildCreateTemplate(QtFormDialog& dlg) {
  dlg.setWindowTitle(ToQt(DlgCreateTemplate::kCaption));
  auto* top = new QVBoxLayout(&dlg);
  auto* prompt = StepLabel(DlgCreateTemplate::kPrompt, &dlg);
  auto* name = new QLineEdit(&dlg);
  name->setObjectName(QStringLiteral("edit102"));
  // Links prompt and field, so a mnemonic in the prompt moves the focus to the field.
  prompt->setBuddy(name);
  dlg.Bind(IDC_TPL_NAME, name);
  top->addWidget(prompt);
  top->addWidget(name);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // Enter in the name field reaches Save as the default button, once.
  buttons->addWidget(dlg.AddButton(IDC_TPL_SAVE, QStringLiteral("Save"), true));
  buttons->addWidget(dlg.AddButton(IDCANCEL, QStringLiteral("Cancel")));
  buttons->addWidget(dlg.AddButton(IDHELP, QStringLiteral("Help")));
  top->addLayout(buttons);
}
