/*
 * Turns a form's calls on control ids into calls on the adapters of the bound widgets, and turns
 * user actions back into the form's callbacks. Bind fills the map first; after that, calls that
 * name a control look it up through Control, which stops the program for an id without a live
 * widget. Actions come in through UserCommand and UserNotice, from the adapters and the focus
 * filter. Both drop whatever arrives while quiet_ is above zero or once EndDialog has set ended_.
 */
#include "app/qt_form_view.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

#include "app/qt_control_adapters.h"
#include "app/qt_dialog_runner.h"
#include "app/qt_message_box.h"
#include "app/qt_text.h"

// Focus changes inside the window reach the form; a change of the active
// window (a message box opening or closing) does not.
class QtFormView::FocusFilter : public QObject {
 public:
  explicit FocusFilter(QtFormView& view) : view_(view) {}
  // Watched object to control id. An editable combo box has two entries with the same id, one for
  // the box and one for its edit field.
  std::map<const QObject*, int> ids;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      auto it = ids.find(watched);
      // Popup reasons are left out too, so opening a drop-down list or a context menu does not
      // count as leaving the control.
      if (it != ids.end() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        view_.UserNotice(it->second, event->type() == QEvent::FocusIn ? Notice::FocusIn : Notice::FocusOut);
      }
    }
    // The event is only observed; returning false lets the widget handle it as usual.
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
  // A count rather than a flag, because guards nest: a command raises it to 1, a SetText inside
  // the handler to 2 and back to 1, so the rest of the handler is still quiet.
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

// The widgets can outlive the view: in QtFormDialog the view is a member, destroyed before the
// base class deletes the child widgets. The children are visited because a combo box's edit field
// carries the filter as well; removing it from a child that never had it does nothing.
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
  std::unique_ptr<ControlAdapter> adapter = MakeControlAdapter(widget, *this, id);
  widget->installEventFilter(focusFilter_.get());
  focusFilter_->ids[widget] = id;
  // With an editable combo box the focus events go to the inner edit field, so that is watched
  // under the same id. lineEdit() is null until the box is made editable, so a builder must do
  // that before binding.
  if (auto* c = qobject_cast<QComboBox*>(widget); c && c->lineEdit()) {
    c->lineEdit()->installEventFilter(focusFilter_.get());
    focusFilter_->ids[c->lineEdit()] = id;
  }
  controls_[id] = std::move(adapter);
}

// Fails both for an id never bound and for a widget deleted since, which IsBound still reports as
// bound. Callers can therefore use the reference without a check.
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
  // An index outside the list appends: with 3 items, -1 and 7 both insert at 3.
  c.Insert(index < 0 || index > c.Count() ? c.Count() : index, ToQt(text));
}

void QtFormView::SetListItemDescription(int id, int index, const std::string& text) {
  ControlAdapter& c = Control(id);
  if (index >= 0 && index < c.Count()) c.SetItemDescription(index, ToQt(text));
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
  // An index outside the list becomes -1, the value Sel gives for no selection.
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
  // The reason passed below gets through the focus filter, so only this guard keeps the form's own
  // focus move from coming back as a notice.
  Quiet q(quiet_);
  Widget(id)->setFocus(Qt::OtherFocusReason);
}

int QtFormView::GetFocus() {
  QWidget* root = Owner();
  // Asks the window for its focus widget rather than the application, so the answer holds while
  // another window, such as a message box, is active.
  QWidget* focus = root ? root->window()->focusWidget() : QApplication::focusWidget();
  if (!focus) return 0;
  for (auto& [id, c] : controls_) {
    if (c->widget() && c->Owns(focus)) return id;
  }
  return 0;
}

void QtFormView::Beep() { QApplication::beep(); }

void QtFormView::EndDialog(int result) {
  // The first result stands: after EndDialog(1), a call with 2 changes nothing. The flag is set
  // before done(), because the dialog's reject and closeEvent let a close through only once
  // Ended() is true.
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
  // One timer is kept per id and reused, so starting a running one restarts it with the new
  // period. The slot becomes null if the timer is deleted with its parent, and a new one is then
  // made.
  QPointer<QObject>& slot = timers_[id];
  auto* t = qobject_cast<QTimer*>(slot.data());
  if (!t) {
    QObject* parent = Owner();
    t = new QTimer(parent);
    t->setTimerType(Qt::PreciseTimer);
    QObject::connect(t, &QTimer::timeout, t, [this, id] {
      // Only ended_ is checked, not quiet_, so ticks still reach the form while a command or
      // notice handler is waiting in a nested event loop.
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

// The same help handler is passed on, so Help buttons in nested dialogs lead to the same place.
int QtFormView::RunDialog(Form& form, DialogKind kind) { return RunQtDialog(Owner(), form, kind, help_); }

void QtFormView::UserCommand(int id) {
  if (quiet_ || ended_ || !command) return;
  // A screen reader presses a button through a call that waits for its
  // answer; a button that opens a box or a dialog would keep it waiting
  // until that closed.  With a screen reader at work the press is carried
  // out once the call has returned.
  if (QAccessible::isActive()) {
    QTimer::singleShot(0, Owner(), [this, id] {
      // Checked again because a handler may have started, or the dialog ended, between the press
      // and this later call.
      if (quiet_ || ended_ || !command) return;
      Quiet q(quiet_);
      command(id);
    });
    return;
  }
  // Held until the handler returns, including the time it spends in a box or dialog it opens; a
  // second press in this view meanwhile is dropped, not queued.
  Quiet q(quiet_);
  command(id);
}

void QtFormView::UserNotice(int id, Notice notice) {
  if (quiet_ || ended_ || !notify) return;
  Quiet q(quiet_);
  notify(id, notice);
}
