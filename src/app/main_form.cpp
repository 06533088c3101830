#include "app/main_form.h"
#include "app/qt_translate.h"

#include <cstring>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/byte_text_validator.h"
#include "app/qt_placement.h"
#include "forms/dlg_main.h"

namespace {

bool SameGroup(const char* a, const char* b) {
  if (!a || !b) return a == b;
  return std::strcmp(a, b) == 0;
}

// A label and its drop-down list on one row of a grid.
QComboBox* AddListRow(QGridLayout* grid, const MainListDef& def, QWidget* parent) {
  const int row = grid->rowCount();
  auto* label = new QLabel(QString::fromLatin1(MainFormText(def.id)), parent);
  auto* combo = new QComboBox(parent);
  combo->setEditable(false);
  combo->setObjectName(QStringLiteral("list%1").arg(def.id));
  // A long list scrolls instead of covering the screen.
  combo->setMaxVisibleItems(def.vscroll ? 5 : static_cast<int>(def.entries.size()));
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  label->setBuddy(combo);
  grid->addWidget(label, row, 0);
  grid->addWidget(combo, row, 1);
  return combo;
}

// Undo and Redo keys in the Comment are the Edit menu's: the box's own
// undo knows only its text, and would take it back behind the document's
// history.
class MenuUndoKeys : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
        // Not taken by the box: the window's shortcut runs.
        event->ignore();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

MainForm::MainForm(QWidget* parent) : QWidget(parent), view_(this) {
  setObjectName(QStringLiteral("DlgMain"));
  auto* top = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  top->addLayout(columns);

  auto* left = new QVBoxLayout;
  auto* plain = new QGridLayout;
  plain->setColumnStretch(1, 1);
  left->addLayout(plain);

  lockGroup_ = new QGroupBox(QString::fromLatin1(kGroupLock), this);
  artsGroup_ = new QGroupBox(QString::fromLatin1(kGroupArts), this);
  togglesGroup_ = new QGroupBox(QString::fromLatin1(kGroupToggles), this);
  auto* lockGrid = new QGridLayout(lockGroup_);
  auto* artsGrid = new QGridLayout(artsGroup_);
  lockGrid->setColumnStretch(1, 1);
  artsGrid->setColumnStretch(1, 1);
  auto* toggles = new QVBoxLayout(togglesGroup_);
  view_.Bind(IDC_ARTSGROUP, artsGroup_);

  // The first column of every grid is as wide as the widest label, so the
  // lists line up down the whole column.
  int labelWidth = 0;
  for (const MainListDef& def : kMainLists) {
    labelWidth = std::max(labelWidth, fontMetrics().horizontalAdvance(QString::fromLatin1(def.label)));
  }
  for (QGridLayout* g : {plain, lockGrid, artsGrid}) g->setColumnMinimumWidth(0, labelWidth + 8);
  // The rows outside the groups are indented like the rows inside them, so
  // labels and lists line up down the whole column.
  // A row inside a group sits in from the group's edge by the group's frame
  // and its grid's margin.
  lockGroup_->ensurePolished();
  const QMargins frame = lockGroup_->contentsMargins();
  const QMargins inner = lockGrid->contentsMargins();
  const int indentLeft = frame.left() + inner.left();
  plain->setContentsMargins(indentLeft, 0, frame.right() + inner.right(), 0);

  for (const MainListDef& def : kMainLists) {
    QGridLayout* grid = plain;
    QWidget* owner = this;
    if (SameGroup(def.group, kGroupLock)) {
      grid = lockGrid;
      owner = lockGroup_;
    } else if (SameGroup(def.group, kGroupArts)) {
      grid = artsGrid;
      owner = artsGroup_;
    }
    view_.Bind(def.id, AddListRow(grid, def, owner));
  }
  for (const MainCheckDef& def : kMainChecks) {
    QCheckBox* box = nullptr;
    if (SameGroup(def.group, kGroupLock)) {
      box = new QCheckBox(QString::fromLatin1(MainFormText(def.id)), lockGroup_);
      lockGrid->addWidget(box, lockGrid->rowCount(), 0, 1, 2);
    } else if (SameGroup(def.group, kGroupArts)) {
      box = new QCheckBox(QString::fromLatin1(MainFormText(def.id)), artsGroup_);
      artsGrid->addWidget(box, artsGrid->rowCount(), 0, 1, 2);
    } else {
      box = new QCheckBox(QString::fromLatin1(MainFormText(def.id)), togglesGroup_);
      toggles->addWidget(box);
    }
    box->setObjectName(QStringLiteral("check%1").arg(def.id));
    view_.Bind(def.id, box);
  }
  toggles->addStretch(1);

  left->addWidget(lockGroup_);
  left->addWidget(artsGroup_);
  left->addStretch(1);
  columns->addLayout(left, 1);
  columns->addWidget(togglesGroup_, 1);

  auto* commentRow = new QHBoxLayout;
  auto* commentLabel = new QLabel(QString::fromLatin1(MainFormText(IDC_COMMENT)), this);
  auto* comment = new QLineEdit(this);
  comment->setObjectName(QStringLiteral("comment"));
  commentLabel->setBuddy(comment);
  commentRow->addWidget(commentLabel);
  commentRow->addWidget(comment, 1);
  // The comment's label starts where the labels of the lists do.
  commentRow->setContentsMargins(indentLeft, 0, 0, 0);
  top->addLayout(commentRow);
  view_.Bind(IDC_COMMENT, comment);
  // The comment is stored one byte a character: the box refuses what the
  // file cannot hold, so it never shows a text other than the stored one.
  LimitToByteText(comment);
  comment->installEventFilter(new MenuUndoKeys(comment));

  // Tab goes down the left column group by group, then down the toggles,
  // then to the comment, as the form reads.
  std::vector<int> order;
  for (const MainListDef& def : kMainLists) {
    if (!def.group) order.push_back(def.id);
  }
  for (const char* group : {kGroupLock, kGroupArts, kGroupToggles}) {
    for (const MainListDef& def : kMainLists) {
      if (SameGroup(def.group, group)) order.push_back(def.id);
    }
    for (const MainCheckDef& def : kMainChecks) {
      if (SameGroup(def.group, group)) order.push_back(def.id);
    }
  }
  order.push_back(IDC_COMMENT);
  for (size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(view_.Widget(order[i - 1]), view_.Widget(order[i]));
  }
  TranslateWidgetTexts(this);
  NameControlsByTheirLabels(this);
}

QGroupBox* MainForm::Group(const char* title) const {
  if (SameGroup(title, kGroupLock)) return lockGroup_;
  if (SameGroup(title, kGroupArts)) return artsGroup_;
  if (SameGroup(title, kGroupToggles)) return togglesGroup_;
  return nullptr;
}
