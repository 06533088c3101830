// The builders of the About box and the port dialog.
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_builders.h"
#include "app/qt_form_dialog.h"
#include "forms/dlg_about.h"
#include "forms/dlg_setup_port.h"

// The three labels get no text here; they are bound to their IDs so that they can be filled
// through the dialog.
void BuildAbout(QtFormDialog& dlg) {
  dlg.setWindowTitle(ToQt(kAboutCaption));
  auto* top = new QVBoxLayout(&dlg);
  auto* name = new QLabel(&dlg);
  auto* version = new QLabel(&dlg);
  auto* license = new QLabel(&dlg);
  for (QLabel* l : {name, version, license}) {
    l->setAlignment(Qt::AlignHCenter);
    top->addWidget(l);
  }
  // font() gives read-only access, so a copy is made bold and set back.
  QFont big = name->font();
  big.setBold(true);
  name->setFont(big);
  dlg.Bind(IDC_ABOUT_NAME, name);
  dlg.Bind(IDC_ABOUT_VERSION, version);
  dlg.Bind(IDC_ABOUT_LICENSE, license);
  top->addSpacing(8);
  auto* row = new QHBoxLayout;
  // Equal stretches on both sides keep the button centred.
  row->addStretch(1);
  row->addWidget(dlg.AddButton(IDOK, QStringLiteral("OK"), true));
  row->addStretch(1);
  top->addLayout(row);
  // In a vertical layout a strut sets a minimum width, here 220 pixels, however short the texts
  // are.
  top->addStrut(220);
}

void BuildSetupPort(QtFormDialog& dlg) {
  dlg.setWindowTitle(ToQt(DlgSetupPort::kCaption));
  auto* top = new QVBoxLayout(&dlg);
  auto* label = new QLabel(ToQt(DlgSetupPort::kListLabel), &dlg);
  auto* list = new QComboBox(&dlg);
  list->setObjectName(QStringLiteral("list101"));
  // Lets the box resize when ports are added later; the minimum of 12 characters below keeps it
  // usable while it is empty or holds short names.
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  list->setMinimumContentsLength(12);
  // A mnemonic in the label moves the focus to its buddy, the list.
  label->setBuddy(list);
  dlg.Bind(DlgSetupPort::IDC_PORTLIST, list);
  top->addWidget(label);
  top->addWidget(list);
  // Finding the radio: the button, and the ports listened on below it.
  auto* findRow = new QHBoxLayout;
  findRow->addWidget(dlg.AddButton(DlgSetupPort::IDC_FIND, ToQt(DlgSetupPort::kFindText)));
  findRow->addStretch(1);
  top->addLayout(findRow);
  auto* status = new QLabel(&dlg);
  status->setObjectName(QStringLiteral("status103"));
  status->setWordWrap(true);
  // A wrapping label can shrink to a narrow column; the minimum width keeps the status lines
  // readable.
  status->setMinimumWidth(260);
  dlg.Bind(DlgSetupPort::IDC_FIND_STATUS, status);
  top->addWidget(status);
  auto* row = new QHBoxLayout;
  // The stretch comes first and pushes both buttons to the far end of the row.
  row->addStretch(1);
  row->addWidget(dlg.AddButton(IDOK, QStringLiteral("OK"), true));
  row->addWidget(dlg.AddButton(IDCANCEL, QStringLiteral("Cancel")));
  top->addLayout(row);
}
