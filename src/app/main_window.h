// The main window: a fixed-size frame around the radio settings form, with
// the menu bar built from the menu table.  Menu commands and the close box
// are handed to the application through callbacks.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QMainWindow>

class MainForm;
class QAction;
class QMenuBar;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Builds the settings form inside the window and fits the window to it.
  MainForm* CreateForm();
  MainForm* form() const { return form_; }

  void SetCommandHandler(std::function<void(int)> handler) { onCommand_ = std::move(handler); }
  // Called for the close box; returns true when the window may close.
  void SetCloseHandler(std::function<void()> handler) { onClose_ = std::move(handler); }
  // Lets the next close through (the application decided to end).
  void Destroy();
  bool Destroyed() const { return destroyed_; }

  // The action of a command id (for tests and for enabling).
  QAction* Action(int id) const;
  // Edit > Undo and Redo show what they would undo and redo.
  void ShowUndoState(const std::string& undoText, bool canUndo, const std::string& redoText, bool canRedo);
  // File shows the files opened last; the entries beyond them are hidden.
  void ShowRecentFiles(const std::vector<std::string>& menuTexts);
  // The menu bar that carries Help at the right-hand end.

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();

  MainForm* form_ = nullptr;
  std::map<int, QAction*> actions_;
  std::function<void(int)> onCommand_;
  std::function<void()> onClose_;
  bool destroyed_ = false;
};
