// The Qt faces of the transfer dialogs: "Read FT-50", "Write FT-50",
// "FT-50 Write Completed" and "Create Template".  Each builds its widgets,
// binds them to their ids and forwards the events (port notices, the 500 ms
// timer, buttons, closing) to its form class.
#pragma once

#include <functional>
#include <map>

#include "app/form_dialog.h"
#include "clone/clone_view.h"

class DlgCreateTemplate;
class DlgWriteFT50Done;
class PcBar;
class PcBarWidget;
class QTimer;

// A CloneView over a dialog's QtFormView, with its timers and progress bar.
class QtCloneView : public CloneView {
 public:
  QtCloneView(QtFormView& form, QObject* timerParent) : form_(form), timerParent_(timerParent) {}

  void SetDialog(CloneDialog* dialog) { dialog_ = dialog; }
  void SetBar(PcBarWidget* bar) { bar_ = bar; }

  // FormView, passed on to the dialog's controls.
  std::string GetText(int id) override { return form_.GetText(id); }
  void SetText(int id, const std::string& text) override { form_.SetText(id, text); }
  void SetTextLimit(int id, int chars) override { form_.SetTextLimit(id, chars); }
  int GetCheck(int id) override { return form_.GetCheck(id); }
  void SetCheck(int id, int checked) override { form_.SetCheck(id, checked); }
  void ClearList(int id) override { form_.ClearList(id); }
  void AddListItem(int id, const std::string& text) override { form_.AddListItem(id, text); }
  int GetListSel(int id) override { return form_.GetListSel(id); }
  void SetListSel(int id, int index) override { form_.SetListSel(id, index); }
  void Enable(int id, bool on) override { form_.Enable(id, on); }
  void SetFocus(int id) override { form_.SetFocus(id); }
  void Beep() override { form_.Beep(); }
  void EndDialog(int result) override;
  void OpenHelp(int context) override { form_.OpenHelp(context); }
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override {
    return form_.ShowMessage(text, caption, icon, buttons);
  }

  // CloneView
  void StartTimer(int id, unsigned periodMs) override;
  void StopTimer(int id) override;
  void GetClientSize(int id, int& width, int& height) override;
  void Repaint(int id) override;

  bool TimerRunning(int id) const;

 private:
  QtFormView& form_;
  QObject* timerParent_;
  CloneDialog* dialog_ = nullptr;
  PcBarWidget* bar_ = nullptr;
  std::map<int, QTimer*> timers_;
};

// The transfer dialogs share this frame; the kind decides the controls.
class QtTransferDialog : public FormDialog {
  Q_OBJECT
 public:
  enum Kind { Read, Write };
  // bar: the dialog's progress model, drawn by control 101.
  QtTransferDialog(QWidget* owner, Kind kind, CloneDialog& dialog, PcBar& bar);
  ~QtTransferDialog() override;

  QtCloneView& cloneView() { return clone_; }
  PcBarWidget* BarWidget() const { return barWidget_; }
  // Bytes may have arrived on the port (or a line event is pending).
  void DeliverNotify(unsigned bits);

  // The dialog on screen now, for the port's notices (nullptr when none).
  static QtTransferDialog* Active() { return active_; }

 protected:
  void OnOpen() override;
  void OnButton(int id) override;
  void OnCloseRequest() override;

 private:
  CloneDialog& dialog_;
  QtCloneView clone_;
  PcBarWidget* barWidget_;
  static QtTransferDialog* active_;
};

class QtDlgWriteDone : public FormDialog {
  Q_OBJECT
 public:
  QtDlgWriteDone(QWidget* owner, DlgWriteFT50Done& form);

 protected:
  void OnOpen() override;
  void OnButton(int id) override;
  void OnCloseRequest() override;

 private:
  DlgWriteFT50Done& form_;
};

class QtDlgCreateTemplate : public FormDialog {
  Q_OBJECT
 public:
  QtDlgCreateTemplate(QWidget* owner, DlgCreateTemplate& form);

 protected:
  void OnOpen() override;
  void OnButton(int id) override;
  void OnCloseRequest() override;

 private:
  DlgCreateTemplate& form_;
};
