// The Qt face of a form: a map from control ids to the widgets that show
// them.  A dialog's builder makes its widgets and binds each to its id; the
// form reads and changes the controls through the FormView calls here, and
// hears the user through the notices the view forwards.
//
// Each bound widget gets one small adapter for its kind, chosen when it is
// bound (qt_control_adapters.h), so every operation means the same on every
// kind.  All text crosses as 8-bit bytes (Latin-1), converted in ToQt and
// FromQt only (qt_text.h).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QPointer>
#include <QWidget>

#include "app/qt_control_adapters.h"
#include "ui/form_view.h"

class QDialog;

class QtFormView : public FormView, public ControlActions {
 public:
  // owner: the window that owns message boxes, help and nested dialogs;
  // dialog: the modal dialog EndDialog closes (null for the main form).
  explicit QtFormView(QWidget* owner, QDialog* dialog = nullptr);
  ~QtFormView() override;
  QtFormView(const QtFormView&) = delete;
  QtFormView& operator=(const QtFormView&) = delete;

  // Binds a control id to its widget: QLineEdit, QLabel, QAbstractButton
  // (push buttons, check boxes, radio buttons), QComboBox (editable or not),
  // QGroupBox, QListWidget, or any other widget (enabling, focus, size and
  // repaint only).  Binding an id twice is a programming error.
  void Bind(int id, QWidget* widget);
  // The widget bound to id; an id with no widget is a programming error
  // and stops the program with its number.
  QWidget* Widget(int id) const;
  bool IsBound(int id) const { return controls_.count(id) != 0; }

  // Where the user's actions go: push buttons to command, everything else
  // to notify, timer periods to timer.  Notices are sent only for what the
  // user does, never for the form's own Set... calls, and not while another
  // notice is being handled (a box opened from a focus-lost check must not
  // start a second check).
  std::function<void(int id)> command;
  std::function<void(int id, Notice notice)> notify;
  std::function<void(int id)> timer;
  // Where Help buttons go.
  void SetHelpHandler(std::function<void(int)> handler) { help_ = std::move(handler); }
  const std::function<void(int)>& HelpHandler() const { return help_; }

  // Whether EndDialog was called, and with which result.
  bool Ended() const { return ended_; }
  int Result() const { return result_; }
  bool TimerRunning(int id) const;

  // FormView
  std::string GetText(int id) override;
  void SetText(int id, const std::string& text) override;
  void SetTextLimit(int id, int chars) override;
  void SelectAllText(int id) override;
  int GetCheck(int id) override;
  void SetCheck(int id, int checked) override;
  void ClearList(int id) override;
  void AddListItem(int id, const std::string& text) override;
  void InsertListItem(int id, int index, const std::string& text) override;
  void DeleteListItem(int id, int index) override;
  void SetListItemDescription(int id, int index, const std::string& text) override;
  int GetListCount(int id) override;
  std::string GetListItem(int id, int index) override;
  int GetListSel(int id) override;
  void SetListSel(int id, int index) override;
  std::vector<int> GetListSelection(int id) override;
  void SetListSelection(int id, const std::vector<int>& lines) override;
  int GetListTop(int id) override;
  void SetListTop(int id, int index) override;
  void SetRedraw(int id, bool on) override;
  void SetTabStops(int id, const std::vector<int>& stops) override;
  void Enable(int id, bool on) override;
  bool IsEnabled(int id) override;
  void SetFocus(int id) override;
  int GetFocus() override;
  void Beep() override;
  void EndDialog(int result) override;
  void OpenHelp(int context) override;
  void StartTimer(int id, unsigned periodMs) override;
  void StopTimer(int id) override;
  void GetClientSize(int id, int& width, int& height) override;
  void Repaint(int id) override;
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;
  int RunDialog(Form& form, DialogKind kind) override;

  // Called by the adapters for a user's action.
  void UserCommand(int id) override;
  void UserNotice(int id, Notice notice) override;

 private:
  class FocusFilter;
  ControlAdapter& Control(int id) const;
  QWidget* Owner() const;

  QPointer<QWidget> owner_;
  QPointer<QDialog> dialog_;
  std::map<int, std::unique_ptr<ControlAdapter>> controls_;
  std::map<int, QPointer<QObject>> timers_;
  std::unique_ptr<FocusFilter> focusFilter_;
  std::function<void(int)> help_;
  // Set while the form changes a control or handles a notice: signals
  // raised then are not the user's.
  int quiet_ = 0;
  bool ended_ = false;
  int result_ = -1;
};
