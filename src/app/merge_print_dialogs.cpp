// The builders of "Merge Memories" and of the "Printing" window.
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_builders.h"
#include "radio/catalog.h"
#include "app/qt_form_dialog.h"
#include "forms/dlg_merge_mem.h"
#include "forms/print.h"

namespace {

// A label naming the control beside it: its buddy, so a screen reader
// reads the label as the control's name.  A count shown in a label is no
// buddy: it is named for what it counts, its number is its text, and the
// caption is its description.
QLabel* Named(const char* text, QWidget* control, QWidget* parent) {
  auto* label = new QLabel(ToQt(text), parent);
  // A QLabel takes the description path, while a QLineEdit becomes the buddy, so the caption's
  // shortcut letter moves the focus to it. The description copies the caption unaltered, so an
  // ampersand in it would stay.
  if (qobject_cast<QLabel*>(control)) {
    control->setAccessibleDescription(label->text());
  } else {
    label->setBuddy(control);
  }
  return label;
}

}  // namespace

// Stacks two group boxes and a button row in top. Passing &dlg makes top the dialog's own layout,
// and Qt accepts just one per widget, so this must run on a dialog that has no layout yet.
void BuildMergeMem(QtFormDialog& dlg) {
  using D = DlgMergeMem;
  dlg.setWindowTitle(ToQt(D::kCaption));
  auto* top = new QVBoxLayout(&dlg);

  auto* from = new QGroupBox(QStringLiteral(" Merge From "), &dlg);
  auto* fromForm = new QFormLayout(from);
  auto* radioType = new QLabel(QStringLiteral("Radio Type: Yaesu FT-50"), from);
  auto* available = new QLabel(from);
  auto* selected = new QLabel(from);
  // Qt tabs through widgets in the order they are created, so the edit and the check boxes are
  // made in the order of their rows. Reordering these lines would change the Tab path but not the
  // layout.
  auto* key = new QLineEdit(from);
  auto* useKey = new QCheckBox(QStringLiteral("&Use Key"), from);
  auto* hamOnly = new QCheckBox(QStringLiteral("Only &ham frequencies"), from);
  // Qt gives a label with this flag the ClickFocus policy: a click focuses the count and the
  // keyboard can then select its text, but Tab passes it by.
  for (QLabel* count : {available, selected}) count->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  available->setAccessibleName(ToQt(Tr("Available memories")));
  selected->setAccessibleName(ToQt(Tr("Selected memories")));
  fromForm->addRow(radioType);
  fromForm->addRow(Named("Available memories:", available, from), available);
  fromForm->addRow(Named("Selected:", selected, from), selected);
  fromForm->addRow(Named(N_("Comment &key"), key, from), key);
  fromForm->addRow(useKey);
  fromForm->addRow(hamOnly);
  top->addWidget(from);

  auto* to = new QGroupBox(QStringLiteral(" Merge To "), &dlg);
  auto* toForm = new QFormLayout(to);
  auto* start = new QLineEdit(to);
  auto* overwrite = new QCheckBox(QStringLiteral("&Overwrite existing memories"), to);
  toForm->addRow(Named(N_("&Starting memory channel"), start, to), start);
  toForm->addRow(overwrite);
  top->addWidget(to);

  dlg.Bind(D::IDC_MERGE_RADIOTYPE, radioType);
  dlg.Bind(D::IDC_MERGE_AVAILABLE, available);
  dlg.Bind(D::IDC_MERGE_SELECTED, selected);
  dlg.Bind(D::IDC_MERGE_KEY, key);
  dlg.Bind(D::IDC_MERGE_USEKEY, useKey);
  dlg.Bind(D::IDC_MERGE_HAMONLY, hamOnly);
  dlg.Bind(D::IDC_MERGE_START, start);
  dlg.Bind(D::IDC_MERGE_OVERWRITE, overwrite);

  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(dlg.AddButton(IDOK, QStringLiteral("OK"), true));
  row->addWidget(dlg.AddButton(IDCANCEL, QStringLiteral("Cancel")));
  row->addWidget(dlg.AddButton(IDHELP, QStringLiteral("Help")));
  top->addLayout(row);
}

void BuildPrinting(QtFormDialog& dlg) {
  dlg.setWindowTitle(QStringLiteral("Printing"));
  auto* top = new QVBoxLayout(&dlg);
  // The order of the entries is the order on screen, and the loop builds and binds one label for
  // each, so another line needs only another entry.
  const struct {
    int id;
    const char* text;
  } lines[] = {{IDC_PRINT_NAME, "Printing"}, {IDC_PRINT_PAGE, "Page 1"}, {IDC_PRINT_COPY, ""}};
  for (const auto& l : lines) {
    auto* label = new QLabel(ToQt(l.text), &dlg);
    label->setAlignment(Qt::AlignHCenter);
    label->setMinimumWidth(200);
    top->addWidget(label);
    dlg.Bind(l.id, label);
  }
  auto* row = new QHBoxLayout;
  // Equal stretches on both sides centre the single button; the lone stretch in BuildMergeMem
  // pushes its buttons to the right instead.
  row->addStretch(1);
  row->addWidget(dlg.AddButton(IDCANCEL, QStringLiteral("Cancel"), true));
  row->addStretch(1);
  top->addLayout(row);
}
