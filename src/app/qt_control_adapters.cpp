#include "app/qt_control_adapters.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "app/pcbar_widget.h"
#include "app/qt_placement.h"
#include "app/tab_stop_delegate.h"

namespace {

// A text limit that holds for typing only, as an edit control's limit
// does: the user cannot make the text longer than the limit, nor longer
// than a text the program put in, which stays whole.
class TypingLimit {
 public:
  explicit TypingLimit(QLineEdit* e) : edit_(e) {
    // As the user shortens a long text the room shrinks with it.
    QObject::connect(e, &QLineEdit::textChanged, e, [this] { Follow(); });
  }
  void Set(int chars) {
    limit_ = chars > 0 ? chars : 0;
    edit_->setMaxLength(Room(edit_->text()));
  }
  void SetText(const QString& t) {
    edit_->setMaxLength(Room(t));
    edit_->setText(t);
  }

 private:
  static constexpr int kNoLimit = 32767;
  int Room(const QString& t) const {
    return limit_ > 0 ? std::max(limit_, static_cast<int>(t.size())) : std::max(kNoLimit, static_cast<int>(t.size()));
  }
  void Follow() {
    const int room = Room(edit_->text());
    if (room < edit_->maxLength()) edit_->setMaxLength(room);
  }
  QLineEdit* edit_;
  int limit_ = 0;
};

class EditAdapter : public ControlAdapter {
 public:
  EditAdapter(QLineEdit* e, ControlActions& view, int id) : ControlAdapter(e), edit_(e), limit_(e) {
    // Every change the program does not make itself is the user's: typing,
    // pasting, an input method, or a screen reader setting the text.
    QObject::connect(e, &QLineEdit::textChanged, e, [&view, id] { view.UserNotice(id, Notice::EditChanged); });
  }
  QString Text() const override { return edit_->text(); }
  void SetText(const QString& t) override { limit_.SetText(t); }
  void SetLimit(int chars) override { limit_.Set(chars); }
  void SelectAll() override { edit_->selectAll(); }

 private:
  QLineEdit* edit_;
  TypingLimit limit_;
};

class LabelAdapter : public ControlAdapter {
 public:
  explicit LabelAdapter(QLabel* l) : ControlAdapter(l), label_(l) {}
  QString Text() const override { return label_->text(); }
  void SetText(const QString& t) override {
    // A control named after its label is renamed with it.
    QWidget* buddy = label_->buddy();
    const bool named = buddy && buddy->accessibleName() == LabelNameText(label_->text());
    label_->setText(t);
    if (named) buddy->setAccessibleName(LabelNameText(t));
  }

 private:
  QLabel* label_;
};

class ButtonAdapter : public ControlAdapter {
 public:
  ButtonAdapter(QAbstractButton* b, ControlActions& view, int id) : ControlAdapter(b), button_(b) {
    if (qobject_cast<QPushButton*>(b)) {
      // A push button is a command.
      QObject::connect(b, &QAbstractButton::clicked, b, [&view, id] { view.UserCommand(id); });
    } else if (qobject_cast<QRadioButton*>(b)) {
      // A radio button is a notice when it becomes the chosen one, whether
      // clicked, reached by the arrow keys or chosen by a screen reader.
      QObject::connect(b, &QAbstractButton::toggled, b, [&view, id](bool on) {
        if (on) view.UserNotice(id, Notice::Clicked);
      });
    } else if (auto* box = qobject_cast<QCheckBox*>(b)) {
      // A check box is a notice whenever its state changes: a click, Space,
      // or a screen reader's toggle action (which clicks nothing).  Its
      // state, not its checked flag, so that leaving the undecided state
      // of a three-state box for checked is heard too.
      box_ = box;
      QObject::connect(box, &QCheckBox::stateChanged, b, [&view, id] { view.UserNotice(id, Notice::Clicked); });
    } else {
      QObject::connect(b, &QAbstractButton::toggled, b, [&view, id] { view.UserNotice(id, Notice::Clicked); });
    }
  }
  QString Text() const override { return button_->text(); }
  void SetText(const QString& t) override { button_->setText(t); }
  int Check() const override {
    if (box_ && box_->checkState() == Qt::PartiallyChecked) return kCheckUndecided;
    return button_->isChecked() ? 1 : 0;
  }
  void SetCheck(int state) override {
    // The undecided state makes the box a three-state one from then on.
    if (box_) box_->setCheckState(state == kCheckUndecided ? Qt::PartiallyChecked : state ? Qt::Checked : Qt::Unchecked);
    else button_->setChecked(state != 0);
  }

 private:
  QAbstractButton* button_;
  QCheckBox* box_ = nullptr;
};

class GroupAdapter : public ControlAdapter {
 public:
  explicit GroupAdapter(QGroupBox* g) : ControlAdapter(g), group_(g) {}
  QString Text() const override { return group_->title(); }
  void SetText(const QString& t) override { group_->setTitle(t); }

 private:
  QGroupBox* group_;
};

class ComboAdapter : public ControlAdapter {
 public:
  ComboAdapter(QComboBox* c, ControlActions& view, int id) : ControlAdapter(c), combo_(c) {
    QObject::connect(c, &QComboBox::activated, c, [&view, id] { view.UserNotice(id, Notice::SelChanged); });
    if (QLineEdit* e = c->lineEdit()) {
      limit_ = std::make_unique<TypingLimit>(e);
      QObject::connect(e, &QLineEdit::textEdited, c, [&view, id] { view.UserNotice(id, Notice::EditChanged); });
    }
    // A screen reader chooses an entry by selecting it in the list while
    // the list is closed; the box takes that entry as if it were clicked.
    // (With the list open, moving through it only looks; Enter chooses.)
    QObject::connect(c->view()->selectionModel(), &QItemSelectionModel::selectionChanged, c, [c, &view, id] {
      if (c->view()->isVisible()) return;
      const QModelIndexList rows = c->view()->selectionModel()->selectedIndexes();
      const int row = rows.isEmpty() ? -1 : rows.first().row();
      if (row < 0 || row == c->currentIndex()) return;
      c->setCurrentIndex(row);
      view.UserNotice(id, Notice::SelChanged);
    });
    // The list tells a screen reader which entry is the chosen one, and a
    // change of the chosen entry is announced as a change of the value.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [c](int row) {
      QItemSelectionModel* sel = c->view()->selectionModel();
      if (row >= 0) {
        const QModelIndex index = c->model()->index(row, c->modelColumn(), c->rootModelIndex());
        sel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
      } else {
        sel->clear();
      }
      QAccessibleValueChangeEvent changed(c, c->currentText());
      QAccessible::updateAccessibility(&changed);
    });
  }
  // An editable combo box's text is its edit field; a drop-down list's the
  // chosen entry.
  QString Text() const override { return combo_->currentText(); }
  void SetText(const QString& t) override {
    if (limit_) limit_->SetText(t);
  }
  void SetLimit(int chars) override {
    if (limit_) limit_->Set(chars);
  }
  void SelectAll() override {
    if (QLineEdit* e = combo_->lineEdit()) e->selectAll();
  }
  void Clear() override {
    combo_->clear();
    if (QLineEdit* e = combo_->lineEdit()) e->clear();
  }
  void Insert(int index, const QString& t) override {
    const bool empty = combo_->count() == 0;
    combo_->insertItem(index, t);
    // Adding to an empty list must not select anything of its own accord.
    if (empty) SetSel(-1);
  }
  void Remove(int index) override {
    const bool wasSel = combo_->currentIndex() == index;
    combo_->removeItem(index);
    if (wasSel) SetSel(-1);
  }
  int Count() const override { return combo_->count(); }
  QString Item(int index) const override { return combo_->itemText(index); }
  int Sel() const override { return combo_->currentIndex(); }
  void SetSel(int index) override {
    const QString keep = combo_->lineEdit() && index < 0 ? combo_->lineEdit()->text() : QString();
    combo_->setCurrentIndex(index);
    // No selection leaves an editable box's text as it was.
    if (limit_ && index < 0) limit_->SetText(keep);
  }
  bool Owns(const QWidget* w) const override {
    return w == combo_ || (combo_->lineEdit() && w == combo_->lineEdit());
  }

 private:
  QComboBox* combo_;
  std::unique_ptr<TypingLimit> limit_;
};

// The transfer dialogs' progress bar, which counts the repaints it is asked
// for.
class BarAdapter : public ControlAdapter {
 public:
  explicit BarAdapter(PcBarWidget* bar) : ControlAdapter(bar), bar_(bar) {}
  void Repaint() override { bar_->RequestRepaint(); }

 private:
  PcBarWidget* bar_;
};

// A list with lines but none selected has no current line either, so the
// first key that moves (Home, End, the arrows, the page keys) selects a
// line, as in a list box, instead of moving a caret that is already there.
class FirstKeySelects : public QObject {
 public:
  explicit FirstKeySelects(QListWidget* list) : QObject(list), list_(list) { list->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        if (list_->selectedItems().isEmpty() && list_->currentRow() >= 0) {
          // Home and End go to their end; the other keys take the line the
          // caret is on, as a list box with nothing selected does.
          const int key = static_cast<QKeyEvent*>(event)->key();
          const int was = list_->currentRow();
          const int row = key == Qt::Key_Home ? 0 : key == Qt::Key_End ? list_->count() - 1 : was;
          list_->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
          // Selecting the line the caret is on moves nothing, so the list
          // says nothing of it by itself.
          if (row == was) emit list_->currentRowChanged(row);
          return true;
        }
        return false;
      default: return false;
    }
  }

 private:
  QListWidget* list_;
};

class ListAdapter : public ControlAdapter {
 public:
  ListAdapter(QListWidget* l, ControlActions& view, int id) : ControlAdapter(l), list_(l) {
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A builder that lets the user select several lines sets the mode
    // before binding; every other list box selects one line.
    if (l->selectionMode() != QAbstractItemView::ExtendedSelection) {
      l->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    new FirstKeySelects(l);
    QObject::connect(l, &QListWidget::itemDoubleClicked, l,
                     [&view, id] { view.UserNotice(id, Notice::DoubleClicked); });
    // Only the user's changes reach the form: the view is quiet while the
    // form itself selects.
    QObject::connect(l, &QListWidget::currentRowChanged, l,
                     [&view, id] { view.UserNotice(id, Notice::SelChanged); });
  }
  void Clear() override { list_->clear(); }
  void Insert(int index, const QString& t) override { list_->insertItem(index, t); }
  void Remove(int index) override {
    // The other selected lines stay selected; the removed one's selection
    // goes with it.
    const bool wasCurrent = list_->currentRow() == index;
    bool wasSelected = false;
    std::vector<int> keep;
    for (int line : Selection()) {
      if (line == index) wasSelected = true;
      else keep.push_back(line > index ? line - 1 : line);
    }
    delete list_->takeItem(index);
    if (wasCurrent || wasSelected) SetSelection(keep);
  }
  int Count() const override { return list_->count(); }
  QString Item(int index) const override {
    QListWidgetItem* item = list_->item(index);
    return item ? item->text() : QString();
  }
  void SetItemDescription(int index, const QString& text) override {
    if (QListWidgetItem* item = list_->item(index)) item->setData(Qt::AccessibleDescriptionRole, text);
  }
  int Sel() const override {
    // The (lowest) selected line, however it was chosen (keyboard, mouse,
    // or a screen reader's selection, which leaves the current line alone).
    const std::vector<int> lines = Selection();
    return lines.empty() ? -1 : lines.front();
  }
  std::vector<int> Selection() const override {
    std::vector<int> lines;
    for (const QModelIndex& index : list_->selectionModel()->selectedIndexes()) lines.push_back(index.row());
    std::sort(lines.begin(), lines.end());
    return lines;
  }
  void SetSelection(const std::vector<int>& wanted) override {
    std::vector<int> lines;
    for (int i : wanted) {
      if (i >= 0 && i < list_->count()) lines.push_back(i);
    }
    std::sort(lines.begin(), lines.end());
    if (lines.empty()) {
      SetSel(-1);
      return;
    }
    // The lowest line becomes the current one; the others join it.
    list_->setCurrentRow(lines.front(), QItemSelectionModel::ClearAndSelect);
    QItemSelection selection;
    for (int i : lines) selection.select(list_->model()->index(i, 0), list_->model()->index(i, 0));
    list_->selectionModel()->select(selection, QItemSelectionModel::Select);
  }
  void SetSel(int index) override {
    if (index < 0) {
      list_->setCurrentRow(-1);
      list_->clearSelection();
    } else {
      list_->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }
  }
  QString Text() const override {
    const int sel = Sel();
    return sel >= 0 ? Item(sel) : QString();
  }
  int Top() const override {
    const QModelIndex top = list_->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
  }
  void SetTop(int index) override {
    const int last = list_->count() - 1;
    if (last < 0) return;
    list_->scrollToItem(list_->item(std::min(index, last)), QAbstractItemView::PositionAtTop);
  }
  void SetTabStops(const std::vector<int>& stops) override {
    QAbstractItemDelegate* old = list_->itemDelegate();
    list_->setItemDelegate(new TabStopDelegate(stops, list_));
    if (old && old->parent() == list_) old->deleteLater();
  }

 private:
  QListWidget* list_;
};

}  // namespace

std::unique_ptr<ControlAdapter> MakeControlAdapter(QWidget* widget, ControlActions& view, int id) {
  if (auto* e = qobject_cast<QLineEdit*>(widget)) return std::make_unique<EditAdapter>(e, view, id);
  if (auto* l = qobject_cast<QLabel*>(widget)) return std::make_unique<LabelAdapter>(l);
  if (auto* b = qobject_cast<QAbstractButton*>(widget)) return std::make_unique<ButtonAdapter>(b, view, id);
  if (auto* g = qobject_cast<QGroupBox*>(widget)) return std::make_unique<GroupAdapter>(g);
  if (auto* c = qobject_cast<QComboBox*>(widget)) return std::make_unique<ComboAdapter>(c, view, id);
  if (auto* lw = qobject_cast<QListWidget*>(widget)) return std::make_unique<ListAdapter>(lw, view, id);
  if (auto* bar = qobject_cast<PcBarWidget*>(widget)) return std::make_unique<BarAdapter>(bar);
  return std::make_unique<ControlAdapter>(widget);
}
