// The builders of the paging and autodial dialogs: "FT-50 Paging Options",
// "DTMF Page Codes" and "Auto Dial Memories".
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

#include "app/builder_widgets.h"
#include "radio/catalog.h"
#include "app/dialog_builders.h"
#include "app/qt_form_dialog.h"
#include "forms/dlg_auto_dial.h"
#include "forms/dlg_page_codes.h"
#include "forms/dlg_page_options.h"

namespace {

// An edit field that holds capitals only: typed a to z become A to Z as
// they are typed, so the box shows what is stored.  A character outside the
// 8-bit set the forms read is not taken at all; every other character is
// left as it is (the forms decide what it means).
class UpperCaseValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*pos*/) const override {
    for (QChar& c : input) {
      if (c.unicode() > 0xFF) return Invalid;
      if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    }
    return Acceptable;
  }
};

// An edit field that holds capitals only (see UpperCaseValidator).
QLineEdit* UpperCaseEdit(QtFormDialog& dlg, int id, int chars) {
  QLineEdit* e = Edit(dlg, id, chars);
  e->setValidator(new UpperCaseValidator(e));
  return e;
}

void AddOkCancelHelp(QtFormDialog& dlg, QBoxLayout* top) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(dlg.AddButton(IDOK, QStringLiteral("OK"), true));
  row->addWidget(dlg.AddButton(IDCANCEL, QStringLiteral("Cancel")));
  row->addWidget(dlg.AddButton(IDHELP, QStringLiteral("Help")));
  top->addSpacing(6);
  top->addLayout(row);
}

}  // namespace

void BuildPageOptions(QtFormDialog& dlg) {
  dlg.setWindowTitle(ToQt(kPageOptionsCaption));
  auto* top = new QVBoxLayout(&dlg);

  auto* page = new QGroupBox(QStringLiteral(" Page "), &dlg);
  auto* grid = new QGridLayout(page);
  struct Row {
    const char* label;
    int id;
  };
  const Row rows[] = {{"Page &Speed", IDC_PAGE_SPEED},
                      {"Page &Delay", IDC_PAGE_DELAY},
                      {"&Answer back mode", IDC_PAGE_ANSWERBACK},
                      {"Page &Beep", IDC_PAGE_BEEP}};
  int r = 0;
  for (const Row& row : rows) {
    QLabel* l = Label(row.label, nullptr, page);
    QComboBox* list = DropDown(dlg, row.id);
    list->setParent(page);
    l->setBuddy(list);
    grid->addWidget(l, r, 0);
    grid->addWidget(list, r, 1);
    ++r;
  }
  top->addWidget(page);

  auto* cw = new QGroupBox(QStringLiteral(" CW Id "), &dlg);
  auto* cwGrid = new QGridLayout(cw);
  QCheckBox* active = Check(dlg, IDC_PAGE_CWACTIVE, kPageActiveText);
  active->setParent(cw);
  QLabel* callLabel = Label(N_("&Callsign"), nullptr, cw);
  QLineEdit* call = UpperCaseEdit(dlg, IDC_PAGE_CALLSIGN, FT50_CWID_LEN);
  call->setParent(cw);
  callLabel->setBuddy(call);
  cwGrid->addWidget(active, 0, 0, 1, 2);
  cwGrid->addWidget(callLabel, 1, 0);
  cwGrid->addWidget(call, 1, 1);
  top->addWidget(cw);

  auto* ctcss = new QGroupBox(QStringLiteral(" CTCSS "), &dlg);
  auto* ctcssRow = new QHBoxLayout(ctcss);
  QCheckBox* ringer = Check(dlg, IDC_PAGE_RINGER, kPageRingerText);
  ringer->setParent(ctcss);
  ctcssRow->addWidget(ringer);
  ctcssRow->addStretch(1);
  top->addWidget(ctcss);

  AddOkCancelHelp(dlg, top);
}

void BuildPageCodes(QtFormDialog& dlg) {
  dlg.setWindowTitle(ToQt(kPageCodesCaption));
  auto* top = new QVBoxLayout(&dlg);

  auto* personal = new QHBoxLayout;
  QLabel* pLabel = Label(N_("Personal ID (&P)"), nullptr, &dlg);
  QLineEdit* p = Edit(dlg, IDC_CODE_PERSONAL, 6);
  pLabel->setBuddy(p);
  personal->addWidget(pLabel);
  personal->addWidget(p);
  personal->addStretch(1);
  top->addLayout(personal);
  top->addSpacing(6);

  // Rows 1 to 3 on the left, 4 to 6 on the right, each column headed
  // "#", "Page Code", "Decode".  Widgets are made in row order, so Tab goes
  // 1, its Decode box, 2, ... 6.
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  for (int col = 0; col < 2; ++col) {
    const int c0 = col * 4;
    grid->addWidget(Label("#", nullptr, &dlg), 0, c0);
    grid->addWidget(Label("Page Code", nullptr, &dlg), 0, c0 + 1);
    grid->addWidget(Label("Decode", nullptr, &dlg), 0, c0 + 2);
  }
  grid->setColumnMinimumWidth(3, 16);
  for (int r = 0; r < CODE_ROWS; ++r) {
    const QString n = QString::number(r + 1);
    QLabel* l = new QLabel(QLatin1Char('&') + n, &dlg);
    QLineEdit* e = Edit(dlg, IDC_CODE_ROW1 + r, 6);
    l->setBuddy(e);
    e->setAccessibleName(ToQt(Tr("Page Code ")) + n);
    QCheckBox* decode = Check(dlg, IDC_DECODE_ROW1 + r, "");
    decode->setAccessibleName(ToQt(Tr("Decode ")) + n);
    const int row = 1 + r % 3;
    const int c0 = (r / 3) * 4;
    grid->addWidget(l, row, c0);
    grid->addWidget(e, row, c0 + 1);
    grid->addWidget(decode, row, c0 + 2, Qt::AlignHCenter);
  }
  top->addLayout(grid);

  AddOkCancelHelp(dlg, top);
}

void BuildAutoDial(QtFormDialog& dlg) {
  dlg.setWindowTitle(ToQt(kAutoDialCaption));
  auto* top = new QVBoxLayout(&dlg);

  // Numbers 1 to 4 on the left, 5 to 8 on the right, headed "#" and
  // "Number".
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  for (int col = 0; col < 2; ++col) {
    grid->addWidget(Label("#", nullptr, &dlg), 0, col * 3);
    grid->addWidget(Label("Number", nullptr, &dlg), 0, col * 3 + 1);
  }
  grid->setColumnMinimumWidth(2, 16);
  for (int k = 0; k < FT50_AUTODIAL_COUNT; ++k) {
    const QString n = QString::number(k + 1);
    QLabel* l = new QLabel(QLatin1Char('&') + n, &dlg);
    QLineEdit* e = UpperCaseEdit(dlg, IDC_DIAL_NUMBER1 + k, DIAL_EDIT_CHARS);
    l->setBuddy(e);
    e->setAccessibleName(ToQt(Tr("Number ")) + n);
    grid->addWidget(l, 1 + k % 4, (k / 4) * 3);
    grid->addWidget(e, 1 + k % 4, (k / 4) * 3 + 1);
  }
  top->addLayout(grid);

  auto* nine = new QHBoxLayout;
  QLabel* nineLabel = Label("Read Only   9", nullptr, &dlg);
  QLineEdit* e9 = Edit(dlg, IDC_DIAL_NUMBER9, DIAL9_EDIT_CHARS);
  e9->setReadOnly(true);
  e9->setFocusPolicy(Qt::ClickFocus);  // shown, but not a tab stop
  nineLabel->setBuddy(e9);
  nine->addWidget(nineLabel);
  nine->addWidget(e9, 1);
  top->addSpacing(4);
  top->addLayout(nine);

  top->addWidget(Check(dlg, IDC_DIAL_STARPOUND, "&Use * for E and # for F"));
  AddOkCancelHelp(dlg, top);
}
