// The Qt face of a form: a map from control ids to the widgets that show
// them.  A dialog builds its widgets, binds each to its id and forwards its
// events to the form class; the form reads and changes the controls through
// the FormView calls implemented here.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include <QPointer>
#include <QWidget>

#include "ui/form_view.h"

class QDialog;

// Shows a message box with the caption, icon and buttons asked for and
// returns the answer.  Every box of the program goes through here.
MsgAnswer ShowQtMessage(QWidget* owner, const std::string& text, const std::string& caption,
                        MsgIcon icon, MsgButtons buttons);

// Places a dialog so its centre lies on the centre of its owner's client
// area (on the screen when it has no owner), never off the top left.
void CenterPopup(QWidget* dialog, QWidget* owner);

class QtFormView : public FormView {
 public:
  // owner: the window that owns message boxes and help; dialog: the modal
  // dialog EndDialog closes (may be null for a modeless form).
  explicit QtFormView(QWidget* owner, QDialog* dialog = nullptr);

  // Binds a control id to its widget.  Supported: QLineEdit, QLabel,
  // QAbstractButton (check boxes, push buttons), QComboBox, QGroupBox,
  // QListWidget.
  void Bind(int id, QWidget* widget);
  QWidget* Widget(int id) const;
  // Marks a control whose text is stored in a document as 8-bit characters,
  // one byte each (Latin-1), so every byte a file holds comes back unchanged
  // and the length limit counts bytes.  Other texts are UTF-8.
  void SetByteText(int id) { byteText_.insert(id); }

  // Where Help buttons go.
  void SetHelpHandler(std::function<void(int)> handler) { help_ = std::move(handler); }

  // Whether EndDialog was called, and with which result.
  bool Ended() const { return ended_; }
  int Result() const { return result_; }

  // FormView
  std::string GetText(int id) override;
  void SetText(int id, const std::string& text) override;
  void SetTextLimit(int id, int chars) override;
  int GetCheck(int id) override;
  void SetCheck(int id, int checked) override;
  void ClearList(int id) override;
  void AddListItem(int id, const std::string& text) override;
  int GetListSel(int id) override;
  void SetListSel(int id, int index) override;
  void Enable(int id, bool on) override;
  void SetFocus(int id) override;
  void Beep() override;
  void EndDialog(int result) override;
  void OpenHelp(int context) override;
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;

 private:
  QPointer<QWidget> owner_;
  QPointer<QDialog> dialog_;
  std::map<int, QPointer<QWidget>> controls_;
  std::set<int> byteText_;
  std::function<void(int)> help_;
  bool ended_ = false;
  int result_ = -1;
};
