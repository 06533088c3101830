// What each kind of widget does with each operation of a form's view.  A
// widget bound to a control id gets one adapter for its kind, so every
// operation means the same on every kind; an operation a kind has no use
// for does nothing and reads as empty, the same in the memory view.
#pragma once

#include <memory>
#include <vector>

#include <QPointer>
#include <QString>
#include <QWidget>

#include "ui/form_view.h"

// Where an adapter sends the user's actions on its widget: the form's view,
// which sits above the adapters and owns them.
class ControlActions {
 public:
  virtual void UserCommand(int id) = 0;
  virtual void UserNotice(int id, Notice notice) = 0;

 protected:
  ~ControlActions() = default;
};

class ControlAdapter {
 public:
  explicit ControlAdapter(QWidget* w) : widget_(w) {}
  virtual ~ControlAdapter() = default;
  ControlAdapter(const ControlAdapter&) = delete;
  ControlAdapter& operator=(const ControlAdapter&) = delete;
  QWidget* widget() const { return widget_; }

  virtual QString Text() const { return {}; }
  virtual void SetText(const QString&) {}
  // The longest text the user can type; a text set by the program is shown
  // whole however long it is.
  virtual void SetLimit(int) {}
  virtual void SelectAll() {}
  virtual int Check() const { return 0; }
  virtual void SetCheck(int) {}
  virtual void Clear() {}
  virtual void Insert(int, const QString&) {}
  virtual void Remove(int) {}
  virtual int Count() const { return 0; }
  virtual QString Item(int) const { return {}; }
  virtual void SetItemDescription(int, const QString&) {}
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

// The adapter for widget's kind: QLineEdit, QLabel, QAbstractButton,
// QGroupBox, QComboBox, QListWidget, the progress bar, or any other widget
// (enabling, focus, size and repaint only).  The user's actions on it reach
// view as the notices of control id.
std::unique_ptr<ControlAdapter> MakeControlAdapter(QWidget* widget, ControlActions& view, int id);
