#include "app/main_window.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/main_form.h"
#include "app/qt_text.h"
#include "forms/menu.h"
#include "radio/catalog.h"

namespace {

void AddEntries(QMenu* menu, const std::vector<MenuEntry>& entries, std::map<int, QAction*>& actions,
                QObject* receiver, const std::function<void(int)>* handler) {
  for (const MenuEntry& e : entries) {
    switch (e.kind) {
      case MenuEntry::Separator:
        menu->addSeparator();
        break;
      case MenuEntry::Submenu: {
        QMenu* sub = menu->addMenu(ToQt(Tr(e.text)));
        AddEntries(sub, e.children, actions, receiver, handler);
        bool any = false;
        for (const MenuEntry& c : e.children) any = any || (c.kind == MenuEntry::Item && c.built);
        sub->menuAction()->setEnabled(any);
        break;
      }
      case MenuEntry::Item: {
        QAction* a = menu->addAction(ToQt(Tr(e.text)));
        a->setData(e.id);
        a->setEnabled(e.built);
        actions[e.id] = a;
        const int id = e.id;
        QObject::connect(a, &QAction::triggered, receiver, [receiver, handler, id] {
          if (!*handler) return;
          // A screen reader chooses a menu item through a call that waits
          // for its answer, which a command opening a dialog would hold up
          // until the dialog closed: then the command runs once the call
          // has returned.
          if (QAccessible::isActive()) {
            QTimer::singleShot(0, receiver, [handler, id] {
              if (*handler) (*handler)(id);
            });
          } else {
            (*handler)(id);
          }
        });
        break;
      }
    }
  }
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FT50MainWin"));
  // A fixed frame: caption, system menu, minimise and close, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Quorlin"));
  BuildMenus();
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  for (const MenuDef& def : MainMenu()) {
    QMenu* menu = new QMenu(ToQt(Tr(def.title)), this);
    AddEntries(menu, def.entries, actions_, this, &onCommand_);
    // Help is the bar's last menu.  It is not set apart in a corner of the
    // bar: a corner widget is a second menu bar that screen readers do not
    // see, and Help must be found by everyone.
    bar->addMenu(menu);
  }
  // The usual keys of the main commands.
  std::map<int, QList<QKeySequence>> keys;
  for (const Accelerator& a : MainAccelerators()) keys[a.id].push_back(QKeySequence(QString::fromLatin1(a.keys)));
  for (const auto& [id, sequences] : keys) {
    if (QAction* a = Action(id)) a->setShortcuts(sequences);
  }
  ShowUndoState(Tr("Undo"), false, Tr("Redo"), false);
  ShowRecentFiles({});
}

void MainWindow::ShowUndoState(const std::string& undoText, bool canUndo, const std::string& redoText,
                               bool canRedo) {
  // "Undo Channel list changes" with its mnemonic on the first letter.
  const std::pair<int, std::pair<const std::string*, bool>> items[] = {{CM_EDITUNDO, {&undoText, canUndo}},
                                                                       {CM_EDITREDO, {&redoText, canRedo}}};
  for (const auto& [id, state] : items) {
    QAction* a = Action(id);
    if (!a) continue;
    QString text = ToQt(*state.first);
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    a->setText(QLatin1Char('&') + text);
    a->setEnabled(state.second);
  }
}

void MainWindow::ShowRecentFiles(const std::vector<std::string>& menuTexts) {
  for (int id = CM_FILERECENT1; id <= CM_FILERECENT4; ++id) {
    QAction* a = Action(id);
    if (!a) continue;
    const auto k = static_cast<std::size_t>(id - CM_FILERECENT1);
    a->setVisible(k < menuTexts.size());
    if (k < menuTexts.size()) a->setText(QString::fromStdString(menuTexts[k]));
  }
}

MainForm* MainWindow::CreateForm() {
  form_ = new MainForm(this);
  setCentralWidget(form_);
  // The window is exactly as large as the form and its menu bar, and keeps
  // that size; never narrower than the menu bar, so no menu hides behind
  // its extension button where the menus' titles are longer than the form.
  form_->setMinimumWidth(menuBar()->sizeHint().width());
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  adjustSize();
  setFixedSize(sizeHint());
  return form_;
}

QAction* MainWindow::Action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::Destroy() {
  destroyed_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (destroyed_) {
    event->accept();
    return;
  }
  // The application asks about unsaved changes and calls Destroy when the
  // window may go.
  event->ignore();
  if (onClose_) onClose_();
}
