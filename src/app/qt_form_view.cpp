#include "app/qt_form_view.h"

#include <algorithm>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTimer>

#include "app/dialog_table.h"
#include "app/pcbar_widget.h"
#include "forms/geometry.h"

namespace {

// Room the title bar takes besides the caption: the window icon and the
// close box, with the frame's own margins.
constexpr int kTitleBarExtras = 110;

}  // namespace

QString ToQt(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string FromQt(const QString& text) { return text.toLatin1().toStdString(); }

int DialogBaseUnitX(const QFontMetrics& fm) {
  // The average width of the alphabet's letters, rounded up, as dialog
  // units are measured.
  static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  return (fm.horizontalAdvance(kAlphabet) + 51) / 52;
}

int TabStopPixels(int stop, const QFontMetrics& fm) { return stop * DialogBaseUnitX(fm) / 4; }

MsgAnswer ShowQtMessage(QWidget* owner, const std::string& text, const std::string& caption,
                        MsgIcon icon, MsgButtons buttons) {
  QMessageBox box(owner);
  if (owner) box.setWindowModality(Qt::WindowModal);
  box.setWindowTitle(ToQt(caption.empty() ? DefaultCaption : caption));
  box.setText(ToQt(text));
  box.setTextFormat(Qt::PlainText);
  switch (icon) {
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
  }
  switch (buttons) {
    case MsgButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case MsgButtons::RetryCancel:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Retry);
      break;
  }
  // A box with a short text and two buttons would be narrower than its
  // caption, which the title bar then cuts short: the box is made as wide as
  // the caption plus the title bar's icon and buttons.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int captionWidth = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(captionWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }
  // The close box of a box with a Cancel button answers Cancel; of the
  // others, the last button (No, OK).
  const int r = box.exec();
  switch (r) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Ok: return MsgAnswer::Ok;
    default: break;
  }
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  if (buttons == MsgButtons::YesNo) return MsgAnswer::No;
  return MsgAnswer::Cancel;
}

void CenterPopup(QWidget* dialog, QWidget* owner) {
  if (!dialog) return;
  dialog->adjustSize();
  const QSize size = dialog->frameGeometry().size();
  QRect area;
  if (owner && owner->isVisible()) {
    const QPoint topLeft = owner->mapToGlobal(QPoint(0, 0));
    area = QRect(topLeft, owner->size());
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  } else {
    return;
  }
  const PopupPos p =
      CenterPopupPos(size.width(), size.height(), area.x(), area.y(), area.width(), area.height());
  dialog->move(p.x, p.y);
}

void NameControlsByTheirLabels(QWidget* root) {
  if (!root) return;
  for (QLabel* label : root->findChildren<QLabel*>()) {
    QWidget* buddy = label->buddy();
    if (!buddy || !buddy->accessibleName().isEmpty()) continue;
    QString name = label->text();
    name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    name.replace(QStringLiteral("&&"), QStringLiteral("&"));
    buddy->setAccessibleName(name.trimmed());
  }
}

// ---------------------------------------------------------------- adapters

// What one kind of widget does with each operation.  An operation a kind
// has no use for does nothing and reads as empty, the same in the memory
// view.
class ControlAdapter {
 public:
  explicit ControlAdapter(QWidget* w) : widget_(w) {}
  virtual ~ControlAdapter() = default;
  QWidget* widget() const { return widget_; }

  virtual QString Text() const { return {}; }
  virtual void SetText(const QString&) {}
  virtual void SetLimit(int) {}
  virtual void SelectAll() {}
  virtual int Check() const { return 0; }
  virtual void SetCheck(bool) {}
  virtual void Clear() {}
  virtual void Insert(int, const QString&) {}
  virtual void Remove(int) {}
  virtual int Count() const { return 0; }
  virtual QString Item(int) const { return {}; }
  virtual int Sel() const { return -1; }
  virtual void SetSel(int) {}
  // Several selected lines: a list box's own; any other list has at most one.
  virtual std::vector<int> Selection() const {
    const int sel = Sel();
    return sel < 0 ? std::vector<int>() : std::vector<int>{sel};
  }
  virtual void SetSelection(const std::vector<int>& lines) { SetSel(lines.empty() ? -1 : lines.front()); }
  virtual int Top() const { return 0; }
  virtual void SetTop(int) {}
  virtual void SetTabStops(const std::vector<int>&) {}
  virtual void Repaint() { widget_->repaint(); }
  // The widgets whose focus counts as this control's (a combo box and its
  // edit field).
  virtual bool Owns(const QWidget* w) const { return w == widget_; }

 protected:
  QPointer<QWidget> widget_;
};

namespace {

class EditAdapter : public ControlAdapter {
 public:
  EditAdapter(QLineEdit* e, QtFormView& view, int id) : ControlAdapter(e), edit_(e) {
    QObject::connect(e, &QLineEdit::textEdited, e, [&view, id] { view.UserNotice(id, Notice::EditChanged); });
  }
  QString Text() const override { return edit_->text(); }
  void SetText(const QString& t) override { edit_->setText(t); }
  void SetLimit(int chars) override { edit_->setMaxLength(chars > 0 ? chars : 32767); }
  void SelectAll() override { edit_->selectAll(); }

 private:
  QLineEdit* edit_;
};

class LabelAdapter : public ControlAdapter {
 public:
  explicit LabelAdapter(QLabel* l) : ControlAdapter(l), label_(l) {}
  QString Text() const override { return label_->text(); }
  void SetText(const QString& t) override { label_->setText(t); }

 private:
  QLabel* label_;
};

class ButtonAdapter : public ControlAdapter {
 public:
  ButtonAdapter(QAbstractButton* b, QtFormView& view, int id) : ControlAdapter(b), button_(b) {
    // A push button is a command; a check box or radio button a notice.
    if (qobject_cast<QPushButton*>(b)) {
      QObject::connect(b, &QAbstractButton::clicked, b, [&view, id] { view.UserCommand(id); });
    } else {
      QObject::connect(b, &QAbstractButton::clicked, b, [&view, id] { view.UserNotice(id, Notice::Clicked); });
    }
  }
  QString Text() const override { return button_->text(); }
  void SetText(const QString& t) override { button_->setText(t); }
  int Check() const override { return button_->isChecked() ? 1 : 0; }
  void SetCheck(bool on) override { button_->setChecked(on); }

 private:
  QAbstractButton* button_;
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
  ComboAdapter(QComboBox* c, QtFormView& view, int id) : ControlAdapter(c), combo_(c) {
    QObject::connect(c, &QComboBox::activated, c, [&view, id] { view.UserNotice(id, Notice::SelChanged); });
    if (QLineEdit* e = c->lineEdit()) {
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
  }
  // An editable combo box's text is its edit field; a drop-down list's the
  // chosen entry.
  QString Text() const override { return combo_->currentText(); }
  void SetText(const QString& t) override {
    if (QLineEdit* e = combo_->lineEdit()) e->setText(t);
  }
  void SetLimit(int chars) override {
    if (QLineEdit* e = combo_->lineEdit()) e->setMaxLength(chars > 0 ? chars : 32767);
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
    if (combo_->lineEdit() && index < 0) combo_->lineEdit()->setText(keep);
  }
  bool Owns(const QWidget* w) const override {
    return w == combo_ || (combo_->lineEdit() && w == combo_->lineEdit());
  }

 private:
  QComboBox* combo_;
};

// Draws a list line's tab-separated fields at its tab stops.
class TabStopDelegate : public QStyledItemDelegate {
 public:
  TabStopDelegate(std::vector<int> stops, QObject* parent)
      : QStyledItemDelegate(parent), stops_(std::move(stops)) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStringList fields = opt.text.split(QLatin1Char('\t'));
    opt.text.clear();
    const QWidget* w = opt.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, w);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, w);
    const int unit = opt.fontMetrics.averageCharWidth();
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    int x = text.left();
    for (qsizetype i = 0; i < fields.size(); ++i) {
      if (i > 0) {
        // The next stop right of what is drawn already.
        int next = x;
        for (int s : stops_) {
          if (text.left() + TabStopPixels(s, opt.fontMetrics) > x) {
            next = text.left() + TabStopPixels(s, opt.fontMetrics);
            break;
          }
        }
        x = next;
      }
      const QString& f = fields[i];
      painter->drawText(QRect(x, text.top(), text.right() - x, text.height()),
                        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, f);
      x += opt.fontMetrics.horizontalAdvance(f) + (i + 1 < fields.size() ? unit / 2 : 0);
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    if (!stops_.empty()) {
      const int unit = option.fontMetrics.averageCharWidth();
      s.setWidth(std::max(s.width(), TabStopPixels(stops_.back(), option.fontMetrics) + 20 * unit));
    }
    return s;
  }

 private:
  std::vector<int> stops_;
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

class ListAdapter : public ControlAdapter {
 public:
  ListAdapter(QListWidget* l, QtFormView& view, int id) : ControlAdapter(l), list_(l) {
    l->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A builder that lets the user select several lines sets the mode
    // before binding; every other list box selects one line.
    if (l->selectionMode() != QAbstractItemView::ExtendedSelection) {
      l->setSelectionMode(QAbstractItemView::SingleSelection);
    }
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

// Focus changes inside the window reach the form; a change of the active
// window (a message box opening or closing) does not.
class QtFormView::FocusFilter : public QObject {
 public:
  explicit FocusFilter(QtFormView& view) : view_(view) {}
  std::map<const QObject*, int> ids;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      auto it = ids.find(watched);
      if (it != ids.end() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        view_.UserNotice(it->second, event->type() == QEvent::FocusIn ? Notice::FocusIn : Notice::FocusOut);
      }
    }
    return false;
  }

 private:
  QtFormView& view_;
};

namespace {

// Counts the form's own work, so signals raised meanwhile are not taken for
// the user's.
class Quiet {
 public:
  explicit Quiet(int& depth) : depth_(depth) { ++depth_; }
  ~Quiet() { --depth_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;

 private:
  int& depth_;
};

}  // namespace

// ---------------------------------------------------------------- the view

QtFormView::QtFormView(QWidget* owner, QDialog* dialog)
    : owner_(owner), dialog_(dialog), focusFilter_(std::make_unique<FocusFilter>(*this)) {}

QtFormView::~QtFormView() {
  for (auto& [id, c] : controls_) {
    if (QWidget* w = c->widget()) {
      w->removeEventFilter(focusFilter_.get());
      for (QObject* child : w->children()) child->removeEventFilter(focusFilter_.get());
    }
  }
}

void QtFormView::Bind(int id, QWidget* widget) {
  if (!widget) qFatal("Control %d is bound to no widget", id);
  if (controls_.count(id)) qFatal("Control %d is bound twice", id);
  std::unique_ptr<ControlAdapter> adapter;
  if (auto* e = qobject_cast<QLineEdit*>(widget)) {
    adapter = std::make_unique<EditAdapter>(e, *this, id);
  } else if (auto* l = qobject_cast<QLabel*>(widget)) {
    adapter = std::make_unique<LabelAdapter>(l);
  } else if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
    adapter = std::make_unique<ButtonAdapter>(b, *this, id);
  } else if (auto* g = qobject_cast<QGroupBox*>(widget)) {
    adapter = std::make_unique<GroupAdapter>(g);
  } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
    adapter = std::make_unique<ComboAdapter>(c, *this, id);
  } else if (auto* lw = qobject_cast<QListWidget*>(widget)) {
    adapter = std::make_unique<ListAdapter>(lw, *this, id);
  } else if (auto* bar = qobject_cast<PcBarWidget*>(widget)) {
    adapter = std::make_unique<BarAdapter>(bar);
  } else {
    adapter = std::make_unique<ControlAdapter>(widget);
  }
  widget->installEventFilter(focusFilter_.get());
  focusFilter_->ids[widget] = id;
  if (auto* c = qobject_cast<QComboBox*>(widget); c && c->lineEdit()) {
    c->lineEdit()->installEventFilter(focusFilter_.get());
    focusFilter_->ids[c->lineEdit()] = id;
  }
  controls_[id] = std::move(adapter);
}

ControlAdapter& QtFormView::Control(int id) const {
  auto it = controls_.find(id);
  if (it == controls_.end() || !it->second->widget()) qFatal("Control %d has no widget", id);
  return *it->second;
}

QWidget* QtFormView::Widget(int id) const { return Control(id).widget(); }

QWidget* QtFormView::Owner() const {
  return dialog_ ? static_cast<QWidget*>(dialog_.data()) : owner_.data();
}

std::string QtFormView::GetText(int id) { return FromQt(Control(id).Text()); }

void QtFormView::SetText(int id, const std::string& text) {
  Quiet q(quiet_);
  Control(id).SetText(ToQt(text));
}

void QtFormView::SetTextLimit(int id, int chars) { Control(id).SetLimit(chars); }

void QtFormView::SelectAllText(int id) { Control(id).SelectAll(); }

int QtFormView::GetCheck(int id) { return Control(id).Check(); }

void QtFormView::SetCheck(int id, int checked) {
  Quiet q(quiet_);
  Control(id).SetCheck(checked != 0);
}

void QtFormView::ClearList(int id) {
  Quiet q(quiet_);
  Control(id).Clear();
}

void QtFormView::AddListItem(int id, const std::string& text) {
  Quiet q(quiet_);
  ControlAdapter& c = Control(id);
  c.Insert(c.Count(), ToQt(text));
}

void QtFormView::InsertListItem(int id, int index, const std::string& text) {
  Quiet q(quiet_);
  ControlAdapter& c = Control(id);
  c.Insert(index < 0 || index > c.Count() ? c.Count() : index, ToQt(text));
}

void QtFormView::DeleteListItem(int id, int index) {
  Quiet q(quiet_);
  ControlAdapter& c = Control(id);
  if (index >= 0 && index < c.Count()) c.Remove(index);
}

int QtFormView::GetListCount(int id) { return Control(id).Count(); }

std::string QtFormView::GetListItem(int id, int index) {
  ControlAdapter& c = Control(id);
  return index >= 0 && index < c.Count() ? FromQt(c.Item(index)) : std::string();
}

int QtFormView::GetListSel(int id) { return Control(id).Sel(); }

void QtFormView::SetListSel(int id, int index) {
  Quiet q(quiet_);
  ControlAdapter& c = Control(id);
  c.SetSel(index >= 0 && index < c.Count() ? index : -1);
}

std::vector<int> QtFormView::GetListSelection(int id) { return Control(id).Selection(); }

void QtFormView::SetListSelection(int id, const std::vector<int>& lines) {
  Quiet q(quiet_);
  Control(id).SetSelection(lines);
}

int QtFormView::GetListTop(int id) { return Control(id).Top(); }

void QtFormView::SetListTop(int id, int index) {
  Quiet q(quiet_);
  Control(id).SetTop(std::max(0, index));
}

void QtFormView::SetRedraw(int id, bool on) { Widget(id)->setUpdatesEnabled(on); }

void QtFormView::SetTabStops(int id, const std::vector<int>& stops) { Control(id).SetTabStops(stops); }

void QtFormView::Enable(int id, bool on) { Widget(id)->setEnabled(on); }

bool QtFormView::IsEnabled(int id) { return Widget(id)->isEnabled(); }

void QtFormView::SetFocus(int id) {
  Quiet q(quiet_);
  Widget(id)->setFocus(Qt::OtherFocusReason);
}

int QtFormView::GetFocus() {
  QWidget* root = Owner();
  QWidget* focus = root ? root->window()->focusWidget() : QApplication::focusWidget();
  if (!focus) return 0;
  for (auto& [id, c] : controls_) {
    if (c->widget() && c->Owns(focus)) return id;
  }
  return 0;
}

void QtFormView::Beep() { QApplication::beep(); }

void QtFormView::EndDialog(int result) {
  if (ended_) return;
  ended_ = true;
  result_ = result;
  // The timers belong to the dialog and end with it.
  for (auto& [id, t] : timers_) {
    if (auto* qt = qobject_cast<QTimer*>(t.data())) qt->stop();
  }
  if (dialog_) dialog_->done(result);
}

void QtFormView::OpenHelp(int context) {
  if (help_) help_(context);
}

void QtFormView::StartTimer(int id, unsigned periodMs) {
  QPointer<QObject>& slot = timers_[id];
  auto* t = qobject_cast<QTimer*>(slot.data());
  if (!t) {
    QObject* parent = Owner();
    t = new QTimer(parent);
    t->setTimerType(Qt::PreciseTimer);
    QObject::connect(t, &QTimer::timeout, t, [this, id] {
      if (!ended_ && timer) timer(id);
    });
    slot = t;
  }
  t->start(static_cast<int>(periodMs));
}

void QtFormView::StopTimer(int id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  if (auto* t = qobject_cast<QTimer*>(it->second.data())) t->stop();
}

bool QtFormView::TimerRunning(int id) const {
  auto it = timers_.find(id);
  if (it == timers_.end()) return false;
  auto* t = qobject_cast<QTimer*>(it->second.data());
  return t && t->isActive();
}

void QtFormView::GetClientSize(int id, int& width, int& height) {
  QWidget* w = Widget(id);
  width = w->width();
  height = w->height();
}

void QtFormView::Repaint(int id) { Control(id).Repaint(); }

MsgAnswer QtFormView::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                                  MsgButtons buttons) {
  return ShowQtMessage(Owner(), text, caption, icon, buttons);
}

int QtFormView::RunDialog(Form& form, DialogKind kind) { return RunQtDialog(Owner(), form, kind, help_); }

void QtFormView::UserCommand(int id) {
  if (quiet_ || ended_ || !command) return;
  // A screen reader presses a button through a call that waits for its
  // answer; a button that opens a box or a dialog would keep it waiting
  // until that closed.  With a screen reader at work the press is carried
  // out once the call has returned.
  if (QAccessible::isActive()) {
    QTimer::singleShot(0, Owner(), [this, id] {
      if (quiet_ || ended_ || !command) return;
      Quiet q(quiet_);
      command(id);
    });
    return;
  }
  Quiet q(quiet_);
  command(id);
}

void QtFormView::UserNotice(int id, Notice notice) {
  if (quiet_ || ended_ || !notify) return;
  Quiet q(quiet_);
  notify(id, notice);
}
