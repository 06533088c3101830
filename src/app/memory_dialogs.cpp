// The builders of the channel list ("Memory Channels") and the channel
// editor ("Edit Memory Channel %s" and the VFO and home titles).
#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

#include <utility>

#include "app/builder_widgets.h"
#include "radio/catalog.h"
#include "app/dialog_builders.h"
#include "app/qt_form_dialog.h"
#include "app/qt_placement.h"
#include "app/tab_stop_delegate.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_list_memory.h"
#include "radio/factory.h"
#include "radio/misc.h"

namespace {

// The list's column heading: its text (and so its accessible name) is the
// heading, but its words are drawn at the list's tab stops, so each stands
// over its column whatever the font.
class ListHeading : public QLabel {
 public:
  ListHeading(QListWidget* list, QWidget* parent) : QLabel(ToQt(kMemListHeading), parent), list_(list) {
    setBuddy(list);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // Where the list draws the text of a line, as its style places it.
    QStyleOptionViewItem opt;
    opt.initFrom(list_->viewport());
    opt.rect = QRect(0, 0, list_->viewport()->width(), fontMetrics().height());
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.text = QStringLiteral("1");
    const int margin = list_->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, list_).left();
    QWidget* top = window();
    int x = list_->viewport()->mapTo(top, QPoint(0, 0)).x() - mapTo(top, QPoint(0, 0)).x() + margin;
    const int left = x;
    for (std::size_t k = 0; k < kMemListHeadingFields.size(); ++k) {
      if (k > 0) x = left + TabStopPixels(kMemListTabStops[k - 1], list_->fontMetrics());
      p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter,
                 ToQt(Tr(kMemListHeadingFields[k])));
    }
  }

 private:
  QListWidget* list_;
};

// Letters typed into the alpha tag become capitals, and only the characters
// the tag holds as typed are taken, so the box shows what the radio will.
class AlphaValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = input.toUpper();
    for (QChar c : input) {
      if (c.unicode() > 0x7F || !IsAlphaTagChar(static_cast<char>(c.unicode()))) {
        return Invalid;
      }
    }
    return Acceptable;
  }
};

// A group box whose one control has no label of its own takes the group's
// caption as its name.
QGroupBox* Group(const char* caption, QWidget* parent) { return new QGroupBox(ToQt(caption), parent); }
// A box named by its group box, as the group shows its caption (translated,
// its mnemonic mark taken off).
void NameAfterGroup(QWidget* w, const char* caption) { w->setAccessibleName(LabelNameText(ToQt(Tr(caption)))); }

}  // namespace

void BuildListMemory(QtFormDialog& dlg) {
  dlg.setWindowTitle(ToQt(kMemListCaption));
  auto* top = new QHBoxLayout(&dlg);

  auto* left = new QVBoxLayout;
  left->setSpacing(2);
  auto* list = new QListWidget(&dlg);
  list->setObjectName(QStringLiteral("list101"));
  // Shift and Ctrl with the arrow keys and the mouse select several lines.
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setUniformItemSizes(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  auto* heading = new ListHeading(list, &dlg);
  list->setAccessibleName(heading->text());
  left->addWidget(heading);
  left->addWidget(list, 1);
  dlg.Bind(IDC_ML_LIST, list);
  // Wide enough for the last column's four characters, tall enough for a
  // screenful of channels.
  const int unit = list->fontMetrics().averageCharWidth();
  list->setMinimumWidth(TabStopPixels(kMemListTabStops.back(), list->fontMetrics()) + 8 * unit +
                        list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * list->frameWidth() + 8);
  list->setMinimumHeight(list->fontMetrics().height() * 22);
  top->addLayout(left, 1);

  auto* buttons = new QVBoxLayout;
  struct ButtonDef {
    int id;
    const char* text;
  };
  const ButtonDef defs[] = {
      {IDC_ML_OK, "O&K"},          {IDCANCEL, "Cancel"},        {IDC_ML_EDIT, "&Edit"},
      {IDC_ML_UP, "Move &Up"},     {IDC_ML_DOWN, "Move &Down"}, {IDC_ML_CLEAR, "Cle&ar"},
      {IDC_ML_INSERT, "&Insert Blank"}, {IDC_ML_DELETE, "De&lete"}, {IDC_ML_UNDO, "Und&o"},
      {IDC_ML_REDO, "&Redo"},      {IDC_ML_CUT, "Cu&t"},        {IDC_ML_COPY, "&Copy"},
      {IDC_ML_PASTE, "&Paste"},    {IDC_ML_SORT, "&Sort..."},   {IDC_ML_FIND, "&Find..."},
      {IDC_ML_FINDNEXT, "Find &next"}, {IDHELP, "&Help"},
  };
  buttons->addSpacing(heading->sizeHint().height());
  for (const ButtonDef& d : defs) {
    // Edit is the default button, so Enter on a line edits it.
    buttons->addWidget(dlg.AddButton(d.id, QString::fromLatin1(d.text), d.id == IDC_ML_EDIT));
  }
  buttons->addStretch(1);
  top->addLayout(buttons);

  // The usual keys of the clipboard, of undo and redo, and of a list's
  // lines (Delete clears them, F2 edits), wherever the focus is.
  const std::pair<QKeySequence, int> keys[] = {
      {QKeySequence::Copy, IDC_ML_COPY},
      {QKeySequence::Cut, IDC_ML_CUT},
      {QKeySequence::Paste, IDC_ML_PASTE},
      {QKeySequence::Undo, IDC_ML_UNDO},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), IDC_ML_REDO},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), IDC_ML_REDO},
      {QKeySequence(Qt::Key_Delete), IDC_ML_CLEAR},
      {QKeySequence(Qt::Key_F2), IDC_ML_EDIT},
      {QKeySequence::Find, IDC_ML_FIND},
      {QKeySequence(Qt::Key_F3), IDC_ML_FINDNEXT},
  };
  for (const auto& [key, id] : keys) dlg.AddShortcut(key, id);
  // The window can grow, and the list with it.
  dlg.SetResizable();
}

void BuildEditMemory(QtFormDialog& dlg) {
  const auto& form = static_cast<const DlgEditMemory&>(dlg.form());
  dlg.setWindowTitle(ToQt(form.Title()));
  auto* grid = new QGridLayout(&dlg);

  // Frequency: Receive and Transmit side by side, the directions under them.
  QGroupBox* freq = Group(N_(" Frequency "), &dlg);
  auto* freqGrid = new QGridLayout(freq);
  QLineEdit* rx = Edit(dlg, IDC_EM_RECEIVE, 9);
  QLineEdit* tx = Edit(dlg, IDC_EM_TRANSMIT, 9);
  freqGrid->addWidget(Label("&Receive", rx, freq), 0, 0);
  freqGrid->addWidget(Label("&Transmit", tx, freq), 0, 1);
  freqGrid->addWidget(rx, 1, 0);
  freqGrid->addWidget(tx, 1, 1);
  auto* dirs = new QHBoxLayout;
  dirs->addWidget(Check(dlg, IDC_EM_MINUS, kEmMinusText));
  dirs->addWidget(Check(dlg, IDC_EM_PLUS, kEmPlusText));
  dirs->addWidget(Check(dlg, IDC_EM_SPLIT, kEmSplitText));
  freqGrid->addLayout(dirs, 2, 0, 1, 2);

  QGroupBox* rxMode = Group(N_("Recei&ve Mode"), &dlg);
  dlg.Bind(IDC_EM_RXMODEGROUP, rxMode);
  auto* rxModeBox = new QVBoxLayout(rxMode);
  QComboBox* rxModeList = DropDown(dlg, IDC_EM_RXMODE, 12);
  NameAfterGroup(rxModeList, "Recei&ve Mode");
  rxModeBox->addWidget(rxModeList);

  QGroupBox* tone = Group(N_("Tone Squelch Mode"), &dlg);
  auto* toneGrid = new QGridLayout(tone);
  QComboBox* toneMode = DropDown(dlg, IDC_EM_TONEMODE, 18);
  QComboBox* ctcss = DropDown(dlg, IDC_EM_CTCSS, 5);
  QComboBox* dcs = DropDown(dlg, IDC_EM_DCS, 4);
  toneGrid->addWidget(Label(N_("M&ode"), toneMode, tone), 0, 0, 1, 2);
  // Two boxes are labelled "Mode"; each is named with its group.
  toneMode->setAccessibleName(QStringLiteral("Tone Squelch Mode"));
  toneGrid->addWidget(toneMode, 1, 0, 1, 2);
  toneGrid->addWidget(Label("&CTCSS Tone", ctcss, tone), 2, 0);
  toneGrid->addWidget(Label(N_("&DCS Tone"), dcs, tone), 2, 1);
  toneGrid->addWidget(ctcss, 3, 0);
  toneGrid->addWidget(dcs, 3, 1);

  QGroupBox* power = Group(N_(" TX Power "), &dlg);
  auto* powerBox = new QVBoxLayout(power);
  powerBox->addWidget(Check(dlg, IDC_EM_HIGH, kEmHighText));
  QComboBox* low = DropDown(dlg, IDC_EM_LOWPOWER, 9);
  powerBox->addWidget(Label(N_("&Low Power"), low, power));
  powerBox->addWidget(low);

  QGroupBox* shiftGroup = Group(N_(" TX S&hift "), &dlg);
  dlg.Bind(IDC_EM_SHIFTGROUP, shiftGroup);
  auto* shiftBox = new QVBoxLayout(shiftGroup);
  auto* shift = new QComboBox(&dlg);
  shift->setObjectName(QStringLiteral("list124"));
  shift->setEditable(true);
  shift->setInsertPolicy(QComboBox::NoInsert);
  shift->setMinimumContentsLength(9);
  shift->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  NameAfterGroup(shift, " TX S&hift ");
  // Its edit field is what a screen reader lands on when typing a shift.
  NameAfterGroup(shift->lineEdit(), " TX S&hift ");
  dlg.Bind(IDC_EM_SHIFT, shift);
  shiftBox->addWidget(shift);

  QGroupBox* stepGroup = Group(N_(" Ste&p Size "), &dlg);
  auto* stepBox = new QVBoxLayout(stepGroup);
  QComboBox* step = DropDown(dlg, IDC_EM_STEP, 9);
  NameAfterGroup(step, " Ste&p Size ");
  stepBox->addWidget(step);

  QGroupBox* alphaGroup = Group(N_(" &Alpha Display "), &dlg);
  dlg.Bind(IDC_EM_ALPHAGROUP, alphaGroup);
  auto* alphaBox = new QVBoxLayout(alphaGroup);
  QLineEdit* alpha = Edit(dlg, IDC_EM_ALPHA, 5);
  alpha->setValidator(new AlphaValidator(alpha));
  NameAfterGroup(alpha, " &Alpha Display ");
  alphaBox->addWidget(alpha);
  alphaBox->addWidget(Check(dlg, IDC_EM_SHOW, kEmShowText));

  QGroupBox* paging = Group(N_(" DTMF Paging "), &dlg);
  auto* pagingBox = new QVBoxLayout(paging);
  QComboBox* pagingMode = DropDown(dlg, IDC_EM_PAGING, 11);
  QComboBox* codeMem = DropDown(dlg, IDC_EM_CODEMEM, 9);
  pagingBox->addWidget(Label(N_("Mod&e"), pagingMode, paging));
  pagingMode->setAccessibleName(ToQt(Tr("Paging Mode")));
  pagingBox->addWidget(pagingMode);
  pagingBox->addWidget(Label(N_("Code &Memory"), codeMem, paging));
  pagingBox->addWidget(codeMem);

  QGroupBox* options = Group(N_(" Options "), &dlg);
  auto* optionsBox = new QVBoxLayout(options);
  optionsBox->addWidget(Check(dlg, IDC_EM_SKIP, kEmSkipText));
  optionsBox->addWidget(Check(dlg, IDC_EM_MASK, kEmMaskText));

  QGroupBox* commentGroup = Group(N_(" Comme&nt "), &dlg);
  dlg.Bind(IDC_EM_COMMENTGROUP, commentGroup);
  auto* commentBox = new QVBoxLayout(commentGroup);
  QLineEdit* comment = Edit(dlg, IDC_EM_COMMENT, 24);
  // The comment is kept in the file as 8-bit text: only those characters.
  comment->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[\\x{20}-\\x{7E}\\x{A0}-\\x{FF}]*")), comment));
  NameAfterGroup(comment, " Comme&nt ");
  commentBox->addWidget(comment);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(dlg.AddButton(IDOK, QStringLiteral("OK"), true));
  buttons->addWidget(dlg.AddButton(IDCANCEL, QStringLiteral("Cancel")));
  buttons->addWidget(dlg.AddButton(IDHELP, QStringLiteral("Help")));
  buttons->addStretch(1);

  // Three columns as in the radio's own order: frequencies and tones,
  // power, shift, step and alpha, then the buttons, paging and options.
  grid->addWidget(freq, 0, 0, 2, 1);
  grid->addWidget(rxMode, 2, 0);
  grid->addWidget(tone, 3, 0, 2, 1);
  grid->addWidget(power, 0, 1);
  grid->addWidget(shiftGroup, 1, 1, 2, 1);
  grid->addWidget(stepGroup, 3, 1);
  grid->addWidget(alphaGroup, 4, 1);
  grid->addLayout(buttons, 0, 2);
  grid->addWidget(paging, 1, 2, 3, 1);
  grid->addWidget(options, 4, 2, 2, 1);
  grid->addWidget(commentGroup, 5, 0, 1, 2);

  // Tab moves through the boxes in the order they are read.
  QWidget* order[] = {rx, tx, dlg.findChild<QCheckBox*>(QStringLiteral("check103")),
                      dlg.findChild<QCheckBox*>(QStringLiteral("check104")),
                      dlg.findChild<QCheckBox*>(QStringLiteral("check105")), rxModeList, toneMode, ctcss, dcs,
                      comment, dlg.findChild<QCheckBox*>(QStringLiteral("check111")), low, shift, step, alpha,
                      dlg.findChild<QCheckBox*>(QStringLiteral("check115")), pagingMode, codeMem,
                      dlg.findChild<QCheckBox*>(QStringLiteral("check119")),
                      dlg.findChild<QCheckBox*>(QStringLiteral("check120"))};
  for (std::size_t k = 1; k < std::size(order); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}
