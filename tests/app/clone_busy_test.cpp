// Radio > Get data from... read after read on a busy machine, through the
// read dialog and the desktop serial port, from a radio in a process of its
// own: that process holds the pseudo-terminal's master and nothing else, so
// the program alone has the device open, as with a real cable.
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <atomic>
#include <cstring>
#include <thread>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "app/qt_app.h"
#include "app_test_util.h"
#include "forms/menu.h"
#include "hostqt/qt_serial_port.h"
#include "radio/factory.h"
#include "sim/pty_radio.h"

namespace {

// The simulated radio in a child process.  The child makes the
// pseudo-terminal itself, so this process never holds its master.  Press()
// is the user pressing PTT; the child reports each transfer's note.
class RadioProcess {
 public:
  bool Start(const FT50DATA& image) {
    int ctl[2], info[2];
    if (pipe(ctl) != 0 || pipe(info) != 0) return false;
    pid_ = fork();
    if (pid_ < 0) return false;
    if (pid_ == 0) {
      close(ctl[1]);
      close(info[0]);
      RunChild(image, ctl[0], info[1]);
    }
    close(ctl[0]);
    close(info[1]);
    ctl_ = ctl[1];
    info_ = info[0];
    device_ = ReadLine(5000);
    return !device_.empty();
  }

  ~RadioProcess() {
    if (ctl_ >= 0) close(ctl_);  // the child ends when it sees the pipe close
    if (pid_ > 0) {
      int status = 0;
      for (int k = 0; k < 200 && waitpid(pid_, &status, WNOHANG) == 0; ++k) usleep(10000);
      if (waitpid(pid_, &status, WNOHANG) == 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
      }
    }
    if (info_ >= 0) close(info_);
  }

  const std::string& Device() const { return device_; }
  void Press() { (void)!write(ctl_, "p", 1); }
  // The radio's note on its next finished transfer ("" when none came).
  std::string NextNote(int ms) { return ReadLine(ms); }

 private:
  [[noreturn]] static void RunChild(const FT50DATA& image, int ctl, int info) {
    ft50sim::Config config;
    config.mode = ft50sim::Mode::Send;
    config.image = image;
    // Bytes come in ones and twos, as from a real line, but at twelve times
    // the radio's rate so twenty reads take seconds.
    config.pace = true;
    config.baud = 115200;
    ft50sim::RunOptions run;
    run.start = ft50sim::StartWhen::Manual;
    run.keepSlaveOpen = false;
    ft50sim::PtyRadio radio(config, run);
    std::string error;
    if (!radio.Open(&error)) _exit(1);
    const std::string line = radio.DevicePath() + "\n";
    (void)!write(info, line.data(), line.size());
    radio.OnTransfer([info](const ft50sim::Transfer& t) {
      const std::string note = std::string(ft50sim::OutcomeName(t.outcome)) + ": " + t.note + "\n";
      (void)!write(info, note.data(), note.size());
    });
    radio.Run([&] {
      pollfd p{ctl, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return false;
      char c = 0;
      if (read(ctl, &c, 1) <= 0) return true;
      if (c == 'p') radio.Press();
      return false;
    });
    _exit(0);
  }

  std::string ReadLine(int ms) {
    std::string line;
    for (;;) {
      pollfd p{info_, POLLIN, 0};
      if (poll(&p, 1, ms) <= 0) return "";
      char c = 0;
      if (read(info_, &c, 1) <= 0) return "";
      if (c == '\n') return line;
      line += c;
    }
  }

  pid_t pid_ = -1;
  int ctl_ = -1;
  int info_ = -1;
  std::string device_;
};

// A busy machine: the program is kept to two processors (as on the
// smallest machines, and CI's), and threads that only compute keep them
// busy, several to a processor, as a build on every core does.
class BusyCores {
 public:
  BusyCores() {
    sched_getaffinity(0, sizeof saved_, &saved_);
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, n = 0; cpu < CPU_SETSIZE && n < 2; ++cpu) {
      if (CPU_ISSET(cpu, &saved_)) {
        CPU_SET(cpu, &two);
        ++n;
      }
    }
    sched_setaffinity(0, sizeof two, &two);
    for (int k = 0; k < 8; ++k) {
      threads_.emplace_back([this] {
        unsigned x = 1;
        while (!stop_.load(std::memory_order_relaxed)) x = x * 1103515245u + 12345u;
        sink_ += x;
      });
    }
  }
  ~BusyCores() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
    sched_setaffinity(0, sizeof saved_, &saved_);
  }

 private:
  cpu_set_t saved_{};
  std::atomic<bool> stop_{false};
  std::atomic<unsigned> sink_{0};
  std::vector<std::thread> threads_;
};

TEST(CloneBusyTest, TwentyReadsInARowSucceedWhileEveryCoreIsBusy) {
  constexpr int kReads = 20;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FT50DATA image{};
  SetFactory(&image);
  image.bytes()[2125] = 2;  // lamp "Continuous": not the factory's
  RadioProcess radio;
  ASSERT_TRUE(radio.Start(image));

  MapProfile profile;
  QtSerialPort serial;
  QtAppOptions o;
  o.instanceKey = dir.path().toStdString();
  o.moduleFile = dir.filePath("quorlin").toStdString();
  o.portOverride = radio.Device();
  std::unique_ptr<QtApp> qt;

  // Each read: the read dialog, where the user presses PTT; before every
  // read but the first, the question whether to save the last one (No).
  // Any other box is a failure: Cancel it.
  ModalScript script;
  for (int k = 0; k < 3 * kReads; ++k) {
    script.Then([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) {
        radio.Press();
      } else if (box->button(QMessageBox::No)) {
        box->button(QMessageBox::No)->click();
      } else {
        box->reject();
      }
    });
  }
  int good = 0;
  std::string failure;
  // The program's thread also serves the desktop, whose connections are
  // read until they have nothing more ("Resource temporarily unavailable"),
  // as a display or message-bus connection is.
  int quiet[2];
  ASSERT_EQ(pipe2(quiet, O_NONBLOCK), 0);
  QTimer desktop;
  QObject::connect(&desktop, &QTimer::timeout, [&] {
    char c;
    (void)!read(quiet[0], &c, 1);
  });
  desktop.start(1);
  o.runLoop = [&] {
    BusyCores busy;
    for (int k = 0; k < kReads; ++k) {
      qt->mainWindow()->Action(CM_GETDATA)->trigger();
      const DocState& ds = qt->app().doc();
      if (ds.bDocDirty != 1 || std::memcmp(ds.Doc.image.bytes(), image.bytes(), FT50_IMAGE_SIZE) != 0) {
        failure = "read " + std::to_string(k + 1) + " failed; the radio: " + radio.NextNote(2000);
        break;
      }
      ++good;
    }
    qt->mainWindow()->Destroy();
  };
  qt = std::make_unique<QtApp>(profile, serial, SystemClock(), o);
  QObject::connect(&serial, &QtSerialPort::notify, qt.get(), [&](unsigned bits) { qt->PortNotify(bits); });
  qt->Run();

  EXPECT_EQ(good, kReads) << failure;
  close(quiet[0]);
  close(quiet[1]);
  for (const SeenBox& box : script.seen()) {
    EXPECT_TRUE(box.caption == "Read FT-50" || box.caption == "Quorlin") << box.caption << ": " << box.text;
  }
}

// The radio's device goes away while the program runs, and another appears
// under the same name (an adapter unplugged and plugged in again): the next
// Get data from... asks for the port, and OK on the device named on the
// command line reads from the new radio.
TEST(CloneBusyTest, ADeviceReplacedUnderItsNameIsAskedForThenRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  FT50DATA image{};
  SetFactory(&image);
  image.bytes()[2125] = 2;
  auto radio = std::make_unique<RadioProcess>();
  ASSERT_TRUE(radio->Start(image));
  const std::string link = dir.filePath("ttyRadio").toStdString();
  ASSERT_EQ(symlink(radio->Device().c_str(), link.c_str()), 0);

  MapProfile profile;
  QtSerialPort serial;
  QtAppOptions o;
  o.instanceKey = dir.path().toStdString();
  o.moduleFile = dir.filePath("quorlin").toStdString();
  o.portOverride = link;
  std::unique_ptr<QtApp> qt;

  // The read dialog: PTT.  The save question: No.  The port dialog: OK on
  // the item it selects.  Any other box is a failure: closed.
  ModalScript script;
  std::string portItem;
  for (int k = 0; k < 8; ++k) {
    script.Then([&](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        if (box->button(QMessageBox::No)) box->button(QMessageBox::No)->click();
        else box->reject();
      } else if (auto* list = w->findChild<QComboBox*>(QStringLiteral("list101"))) {
        portItem = list->currentText().toStdString();
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
          if (b->text() == QLatin1String("OK")) b->click();
        }
      } else {
        radio->Press();
      }
    });
  }
  const auto readOnce = [&] {
    qt->mainWindow()->Action(CM_GETDATA)->trigger();
    const DocState& ds = qt->app().doc();
    const bool ok = ds.bDocDirty == 1 && std::memcmp(ds.Doc.image.bytes(), image.bytes(), FT50_IMAGE_SIZE) == 0;
    qt->app().doc().bDocDirty = 0;
    return ok;
  };
  bool first = false, second = false;
  std::size_t boxesBefore = 0;
  o.runLoop = [&] {
    first = readOnce();
    boxesBefore = script.seen().size();
    // The old radio goes (its pseudo-terminal with it), a new one comes
    // under the same name.
    radio = std::make_unique<RadioProcess>();
    const bool started = radio->Start(image);
    const std::string next = link + ".new";
    if (started && symlink(radio->Device().c_str(), next.c_str()) == 0 && rename(next.c_str(), link.c_str()) == 0) {
      second = readOnce();
    }
    qt->mainWindow()->Destroy();
  };
  qt = std::make_unique<QtApp>(profile, serial, SystemClock(), o);
  QObject::connect(&serial, &QtSerialPort::notify, qt.get(), [&](unsigned bits) { qt->PortNotify(bits); });
  qt->Run();

  EXPECT_TRUE(first);
  EXPECT_TRUE(second) << "the radio: " << radio->NextNote(500);
  std::vector<std::string> captions;
  for (std::size_t k = boxesBefore; k < script.seen().size(); ++k) {
    captions.push_back(script.seen()[k].caption + ": " + script.seen()[k].text);
  }
  ASSERT_GE(captions.size(), 2u) << (captions.empty() ? "" : captions[0]);
  EXPECT_EQ(captions[0].substr(0, 12), "Setup Port: ") << captions[0];
  EXPECT_NE(portItem.find(link), std::string::npos) << portItem;
}

}  // namespace
