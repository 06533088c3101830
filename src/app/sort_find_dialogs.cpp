// The builders of the channel list's "Sort Channels" and "Find Channel".
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_builders.h"
#include "app/qt_form_dialog.h"
#include "forms/dlg_find_memory.h"
#include "forms/dlg_sort_memory.h"

namespace {

// Appends the closing row to the layout, so it has to be called after everything that belongs
// above the buttons has been added. Only the accepting button's caption varies.
void OkCancel(QtFormDialog& dlg, QVBoxLayout* top, const char* ok) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(dlg.AddButton(IDOK, ToQt(ok), true));
  buttons->addWidget(dlg.AddButton(IDCANCEL, QStringLiteral("Cancel")));
  top->addLayout(buttons);
}

}  // namespace

// Puts an explanatory label above a row with the sort key's label and list.
void BuildSortMemory(QtFormDialog& dlg) {
  using D = DlgSortMemory;
  dlg.setWindowTitle(ToQt(D::kCaption));
  auto* top = new QVBoxLayout(&dlg);
  auto* what = new QLabel(&dlg);
  what->setObjectName(QStringLiteral("label103"));
  what->setWordWrap(true);
  // A wrapping label has no natural width of its own, so it is given about 50 average characters;
  // with an average of 6 pixels that is 300.
  what->setMinimumWidth(what->fontMetrics().averageCharWidth() * 50);
  dlg.Bind(D::IDC_WHAT, what);
  top->addWidget(what);
  auto* key = new QComboBox(&dlg);
  key->setObjectName(QStringLiteral("list101"));
  auto* label = new QLabel(ToQt(D::kKeyLabel), &dlg);
  label->setBuddy(key);
  // The label is bound as well as the list, so both can be reached by id.
  dlg.Bind(D::IDC_KEY_LABEL, label);
  dlg.Bind(D::IDC_KEY, key);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  // The stretch factor gives the list all the spare width of the row, and the label keeps its own.
  row->addWidget(key, 1);
  top->addLayout(row);
  OkCancel(dlg, top, D::kSortButton);
}

// Puts the label above its edit field instead of beside it, leaving the field the dialog's full
// width.
void BuildFindMemory(QtFormDialog& dlg) {
  using D = DlgFindMemory;
  dlg.setWindowTitle(ToQt(D::kCaption));
  auto* top = new QVBoxLayout(&dlg);
  auto* text = new QLineEdit(&dlg);
  text->setObjectName(QStringLiteral("edit101"));
  // Room for about 32 average characters; longer text scrolls within the field.
  text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 32);
  auto* label = new QLabel(ToQt(D::kTextLabel), &dlg);
  label->setBuddy(text);
  dlg.Bind(D::IDC_TEXT_LABEL, label);
  dlg.Bind(D::IDC_TEXT, text);
  top->addWidget(label);
  top->addWidget(text);
  OkCancel(dlg, top, D::kFindButton);
}
