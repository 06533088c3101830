// Helpers of the Qt tests: a profile in memory, a port driver without a
// device, and answering the real modal boxes and dialogs as a user would.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "clone/profile.h"
#include "clone/serial.h"
#include "map_profile.h"

// A driver with no device behind it: every open fails as "no such device".
class NoPortDriver : public PortDriver {
 public:
  class Closed : public CommPort {
   public:
    bool IsOpen() const override { return false; }
    void Flush(Queue) override {}
    int Read(unsigned char*, int) override { return 0; }
    int Write(const unsigned char*, int) override { return 0; }
    bool TakeError() override { return false; }
    void Drain() override {}
    bool EnableNotify(bool) override { return false; }
  };
  std::vector<PortInfo> present;
  PortOpenResult Open(const std::string&, const LineSettings&) override {
    return PortOpenResult::NoSuchDevice;
  }
  void Close() override {}
  CommPort& Port() override { return port_; }
  std::vector<PortInfo> ListPorts() override { return present; }

 private:
  Closed port_;
};

// A box the test saw: its caption and text.
struct SeenBox {
  std::string caption;
  std::string text;
};

// Answers modal widgets as they appear, one handler per widget, in order.
// Each handler gets the widget and acts on it (presses a button, fills a
// field).  Boxes seen are recorded.
class ModalScript {
 public:
  using Handler = std::function<void(QWidget*)>;
  ModalScript() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  void Then(Handler h) { handlers_.push_back(std::move(h)); }
  // Presses the button of a message box with this standard button.
  void ThenBox(QMessageBox::StandardButton b) {
    Then([b](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (box && box->button(b)) box->button(b)->click();
    });
  }
  bool Done() const { return next_ >= handlers_.size(); }
  const std::vector<SeenBox>& seen() const { return seen_; }

 private:
  void Poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || w->property("seenByScript").toBool()) return;
    w->setProperty("seenByScript", true);
    if (Done()) {
      // A box nobody expected: note it and close it, so the test fails
      // instead of waiting for ever.
      seen_.push_back({w->windowTitle().toStdString(), "(unexpected)"});
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        seen_.back().text = box->text().toStdString();
        fprintf(stderr, "unexpected box: %s\n", seen_.back().text.c_str());
      }
      QTimer::singleShot(0, w, [w] {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else w->close();
      });
      return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
      seen_.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
    } else {
      seen_.push_back({w->windowTitle().toStdString(), {}});
    }
    Handler h = handlers_[next_++];
    // Act after the widget has finished opening.
    QTimer::singleShot(0, w, [h, w] { h(w); });
  }
  QTimer timer_;
  std::vector<Handler> handlers_;
  size_t next_ = 0;
  std::vector<SeenBox> seen_;
};

// Runs the event loop until pred holds or ms pass; returns pred().
inline bool WaitFor(const std::function<bool()>& pred, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!pred() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return pred();
}

// Types a path into a file chooser, as a user would, and confirms it.
inline void AcceptFile(QFileDialog* fd, const QString& path) {
  fd->setDirectory(QFileInfo(path).absolutePath());
  if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
    edit->setText(QFileInfo(path).fileName());
  }
  QMetaObject::invokeMethod(fd, "accept");
}

// Presses and releases a key on a widget, as the keyboard would while the
// widget has the focus.
inline void PressKey(QWidget* w, int key) {
  w->setFocus(Qt::TabFocusReason);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

// A dialog that keeps the size its layout gives it: the user cannot
// stretch it.
inline bool HasFixedSize(const QWidget* w) {
  return w->minimumSize() == w->maximumSize() && w->size() == w->minimumSize();
}
