// The Qt host adapters: the profile file and the serial port, the latter
// against the simulated radio on a pseudo-terminal.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "forms/dlg_read_ft50.h"
#include "forms/dlg_write_ft50.h"
#include "forms/transfers.h"
#include "clone/headless.h"
#include "common/headless_host.h"
#include "clone/wire.h"
#include "hostqt/ini_profile.h"
#include "hostqt/qt_serial_port.h"
#include "radio/factory.h"
#include "sim/pty_radio.h"

namespace {

// The tests check the profile against the text in its file, and the serial port against a
// simulated radio or a bare pseudo-terminal. EnsureApp makes the one QCoreApplication that the
// event loop needs, so it runs before a port is used. QtPortTest puts a radio behind a device
// path; the port is then driven either by notices from the event loop or by the clone dialogs,
// which work without one. FastClock and NoProfile keep those transfers short and independent of
// the user's settings.
void EnsureApp() {
  // QCoreApplication keeps a reference to argc and the pointer to argv, so both must live as long
  // as it does; hence static.
  static int argc = 1;
  static char name[] = "hostqt_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
  (void)app;
}

QString ReadText(const QString& path) {
  QFile f(path);
  // A file that cannot be opened reads as empty text, which the checks on its contents then
  // report.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

TEST(IniProfileTest, KeepsEntriesInSectionQuorlinAndWritesAtOnce) {
  EnsureApp();
  QTemporaryDir tmp;
  const QString path = tmp.filePath("quorlin.ini");
  {
    IniProfile p(path);
    EXPECT_FALSE(p.Get("Com").has_value());
    p.Set("Com", "3");
    // Qt's own INI format takes an unquoted comma as a list separator, so this path has to come
    // back as one piece.
    p.Set("TemplateFile", "/home/me/radios/FT50, mine.tpl");
    // On disk before anything else happens.
    const QString text = ReadText(path);
    EXPECT_TRUE(text.startsWith("[Quorlin]\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Com=3\n")) << text.toStdString();
  }
  IniProfile again(path);
  EXPECT_EQ(again.Get("Com"), "3");
  EXPECT_EQ(again.Get("TemplateFile"), "/home/me/radios/FT50, mine.tpl");
}

TEST(IniProfileTest, ReadsAFileWrittenByHand) {
  EnsureApp();
  QTemporaryDir tmp;
  const QString path = tmp.filePath("quorlin.ini");
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("[Quorlin]\nDataDir=/srv/radio,files\nTemplateFile=C:\\RADIO\\My, Radio\\usa.tpl\n"
          "ComDevice=@ByteArray(/dev/ttyS0)\nUseTemplate=0\nCalibrate=\n[Other]\nCom=7\n");
  f.close();
  IniProfile p(path);
  EXPECT_EQ(p.Get("DataDir"), "/srv/radio,files");
  // Backslashes, commas and a leading "@" are plain text, as typed.
  EXPECT_EQ(p.Get("TemplateFile"), "C:\\RADIO\\My, Radio\\usa.tpl");
  EXPECT_EQ(p.Get("ComDevice"), "@ByteArray(/dev/ttyS0)");
  EXPECT_EQ(p.Get("UseTemplate"), "0");
  // An entry with nothing after the sign is present and empty, unlike Com below, which has no
  // value at all.
  EXPECT_EQ(p.Get("Calibrate"), "");
  EXPECT_FALSE(p.Get("Com").has_value());  // another section's entry
}

TEST(IniProfileTest, LivesInTheUsersConfigurationFolder) {
  EnsureApp();
  QTemporaryDir tmp;
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", tmp.path().toUtf8());
  EXPECT_EQ(IniProfile::DefaultPath(), tmp.path() + "/Quorlin/quorlin.ini");
  IniProfile p;
  p.Set("Com", "1");
  EXPECT_TRUE(QFile::exists(tmp.path() + "/Quorlin/quorlin.ini"));
  qputenv("XDG_CONFIG_HOME", old);
}

TEST(FallbackDataDirTest, DocumentsFolderElseHome) {
  EnsureApp();
  QTemporaryDir home;
  const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("HOME", home.path().toUtf8());
  // The configuration folder moves too, because a user-dirs.dirs file there could name another
  // Documents folder.
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
  EXPECT_EQ(HostFallbackDataDir(), home.path().toStdString());
  QDir(home.path()).mkdir("Documents");
  EXPECT_EQ(HostFallbackDataDir(), (home.path() + "/Documents").toStdString());
  qputenv("HOME", oldHome);
  qputenv("XDG_CONFIG_HOME", oldConfig);
}

// The write's pauses and the timeouts at ten times the speed of real time.
class FastClock : public MsClock {
 public:
  std::uint32_t NowMs() override {
    using namespace std::chrono;
    // Microseconds divided by 100 count tenths of a millisecond: 50 ms of real time read as 500,
    // and SleepMs(500) must sleep just those 50 ms. The cast wraps after about five days, so only
    // unsigned differences between readings are meaningful.
    return static_cast<std::uint32_t>(
        duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count() / 100);
  }
  unsigned MinPeriodMs() override { return 1; }
  void SleepMs(unsigned ms) override { std::this_thread::sleep_for(std::chrono::microseconds(ms * 100)); }
};

class NoProfile : public Profile {
 public:
  // Every entry is missing, so a transfer finds no TraceFile and writes no trace.
  std::optional<std::string> Get(const std::string&) override { return std::nullopt; }
  void Set(const std::string&, const std::string&) override {}
};

class QtPortTest : public ::testing::Test {
 protected:
  void Start(ft50sim::Mode mode, ft50sim::StartWhen start = ft50sim::StartWhen::AfterStart) {
    EnsureApp();
    ft50sim::Config c;
    c.mode = mode;
    c.image = FT50FactoryImage;
    // The mark the read test looks for; it lies far beyond the ten bytes of block 0, which still
    // equal the factory image.
    c.image.bytes()[3000] = 0x5A;
    ft50sim::RunOptions run;
    run.start = start;
    // Leaves the test time to open the port before an AfterStart radio begins; a Manual one waits
    // for Press().
    run.startDelayMs = 100;
    radio = std::make_unique<ft50sim::PtyRadio>(c, run);
    std::string error;
    ASSERT_TRUE(radio->Open(&error)) << error;
    radio->Start();
  }
  void TearDown() override {
    if (radio) radio->Stop();
  }
  std::unique_ptr<ft50sim::PtyRadio> radio;
};

TEST_F(QtPortTest, OpenSaysWhyAPortDoesNotOpen) {
  Start(ft50sim::Mode::Send, ft50sim::StartWhen::Manual);
  QtSerialPort a, b;
  const LineSettings line = ParseLineSettings(CLONE_LINE_SETTINGS);
  EXPECT_EQ(a.Open("/dev/no-such-tty", line), PortOpenResult::NoSuchDevice);
  ASSERT_EQ(a.Open(radio->DevicePath(), line), PortOpenResult::Ok);
  EXPECT_TRUE(a.IsOpen());
  EXPECT_EQ(a.Open(radio->DevicePath(), line), PortOpenResult::AlreadyOpen);
  // Held through another port: Qt's device lock says it is in use.
  EXPECT_EQ(b.Open(radio->DevicePath(), line), PortOpenResult::InUse);
  a.Close();
  EXPECT_FALSE(a.IsOpen());
  unsigned char byte;
  EXPECT_LE(a.Read(&byte, 1), 0);  // closed: fails harmlessly
  EXPECT_EQ(a.Write(&byte, 1), 0);
  // Closing a gave up its lock, so b gets the device now.
  EXPECT_EQ(b.Open(radio->DevicePath(), line), PortOpenResult::Ok);

  if (geteuid() != 0) {  // the superuser may open anything
    QTemporaryDir tmp;
    const QString locked = tmp.filePath("ttyLocked");
    QFile f(locked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    f.setPermissions(QFileDevice::Permissions());
    // Port a is closed at this point, so the answer comes from the file's permissions and not from
    // AlreadyOpen.
    EXPECT_EQ(a.Open(locked.toStdString(), line), PortOpenResult::NoPermission);
  }
}

TEST_F(QtPortTest, NoticesComeFromTheEventLoopWhileOn) {
  Start(ft50sim::Mode::Send, ft50sim::StartWhen::Manual);
  QtSerialPort port;
  ASSERT_EQ(port.Open(radio->DevicePath(), ParseLineSettings(CLONE_LINE_SETTINGS)), PortOpenResult::Ok);
  // The spy has to listen before the press; the notice itself is delivered while wait runs the
  // event loop.
  QSignalSpy spy(&port, &QtSerialPort::notify);
  EXPECT_TRUE(port.EnableNotify(true));
  radio->Press();
  ASSERT_TRUE(spy.wait(2000));
  EXPECT_EQ(spy.takeFirst().at(0).toUInt(), CN_RECEIVE);
  unsigned char block0[10];
  EXPECT_EQ(port.Read(block0, 10), 10);
  EXPECT_EQ(0, std::memcmp(block0, FT50FactoryImage.bytes(), 10));
}

// The far end of the line goes away (an adapter pulled out, a pseudo-
// terminal closed): the port says so, releases the device instead of spinning
// on it, and refuses notices from then on.
TEST(QtPortHangupTest, LineThatGoesAwayIsReleased) {
  EnsureApp();
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const std::string device = ::ttyname(slave);
  QtSerialPort port;
  // The port opens the device by name and holds a descriptor of its own, so the line stays up when
  // the test closes its slave and goes down only with the master.
  ASSERT_EQ(port.Open(device, ParseLineSettings(CLONE_LINE_SETTINGS)), PortOpenResult::Ok);
  ::close(slave);
  EXPECT_TRUE(port.EnableNotify(true));
  EXPECT_FALSE(port.LineGone());
  ::close(master);
  unsigned char byte;
  // Releasing the device may take several turns of the event loop; the count keeps a failure from
  // hanging the test.
  for (int i = 0; i < 200 && port.IsOpen(); ++i) {
    port.Read(&byte, 1);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_TRUE(port.LineGone());
  EXPECT_FALSE(port.IsOpen());
  EXPECT_TRUE(port.TakeError());
  EXPECT_FALSE(port.EnableNotify(true));
}

// The line went away while nothing was reading it: the next transfer's
// notices are refused at once instead of waiting on a dead line.
TEST(QtPortHangupTest, LineGoneWhileIdleRefusesNotices) {
  EnsureApp();
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  QtSerialPort port;
  ASSERT_EQ(port.Open(::ttyname(slave), ParseLineSettings(CLONE_LINE_SETTINGS)), PortOpenResult::Ok);
  ::close(slave);
  ::close(master);
  // No event has been processed since the master closed, so the port must find the hangup within
  // this call; the device itself may be released later, in the loop below.
  EXPECT_FALSE(port.EnableNotify(true));
  EXPECT_TRUE(port.LineGone());
  for (int i = 0; i < 50 && port.IsOpen(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  EXPECT_FALSE(port.IsOpen());
}

// Qt's read notice can come for bytes a read has already taken; its read
// then finds nothing, and Qt reports whatever error an unrelated call left
// behind ("Resource temporarily unavailable" from the display connection,
// say).  The line is still there: no error, no hang-up, and notices keep
// coming.
class QtPortStaleErrorTest : public ::testing::TestWithParam<int> {};

TEST_P(QtPortStaleErrorTest, ANoticeForBytesAlreadyTakenIsNoError) {
  EnsureApp();
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  QtSerialPort port;
  ASSERT_EQ(port.Open(::ttyname(slave), ParseLineSettings(CLONE_LINE_SETTINGS)), PortOpenResult::Ok);
  ::close(slave);
  ASSERT_TRUE(port.EnableNotify(true));
  QSignalSpy spy(&port, &QtSerialPort::notify);
  unsigned char got[8];
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(::write(master, "12345", 5), 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A receive step that runs before the port's own notice in the same
    // turn of the event loop, then a call that fails with the error.
    QMetaObject::invokeMethod(
        &port,
        [&] {
          while (port.Read(got, sizeof got) > 0) {
          }
          errno = GetParam();
        },
        Qt::QueuedConnection);
    for (int k = 0; k < 3; ++k) QCoreApplication::processEvents();
    EXPECT_TRUE(port.IsOpen()) << round;
    EXPECT_FALSE(port.LineGone()) << round;
    EXPECT_FALSE(port.TakeError()) << round;
  }
  // Bytes that come later are still announced without anyone asking.
  spy.clear();
  ASSERT_EQ(::write(master, "6", 1), 1);
  EXPECT_TRUE(spy.wait(1000));
  EXPECT_EQ(port.Read(got, sizeof got), 1);
  ::close(master);
}

INSTANTIATE_TEST_SUITE_P(LeftOverErrors, QtPortStaleErrorTest, ::testing::Values(EAGAIN, EIO, ENOENT, EBADF));

TEST_F(QtPortTest, CloneReadAndWriteRunWithoutAnEventLoop) {
  FastClock clock;
  HeadlessHost host{clock};
  Settings settings;
  settings.bUseTemplate = 0;
  NoProfile profile;
  DocState doc;

  Start(ft50sim::Mode::Send);
  {
    QtSerialPort port;
    ASSERT_EQ(port.Open(radio->DevicePath(), ParseLineSettings(CLONE_LINE_SETTINGS)), PortOpenResult::Ok);
    CloneEnv env{port, clock, settings, profile, doc};
    // Zeroed, so the 0x5A at byte 3000 can only have come from the radio.
    FT50DATA image{};
    ASSERT_EQ(ReadFT50(host, env, &image), 1) << (host.msgs.shown.empty() ? "" : host.msgs.shown[0].text);
    EXPECT_EQ(image.bytes()[3000], 0x5A);
  }
  radio->Stop();

  Start(ft50sim::Mode::Load);
  QtSerialPort port;
  ASSERT_EQ(port.Open(radio->DevicePath(), ParseLineSettings(CLONE_LINE_SETTINGS)), PortOpenResult::Ok);
  CloneEnv env{port, clock, settings, profile, doc};
  FT50DATA image = FT50FactoryImage;
  // Sets the image apart from the one the simulated radio was given, so the match at the end shows
  // what was sent.
  image.bytes()[2500] = 0x77;
  ASSERT_EQ(WriteFT50(host, env, &image), 1) << (host.msgs.shown.empty() ? "" : host.msgs.shown[0].text);
  // The checksum byte reached the radio before the queues were discarded.
  ft50sim::Transfer t;
  ASSERT_TRUE(radio->WaitTransfer(&t, 2000));
  EXPECT_EQ(t.outcome, ft50sim::Outcome::Received);
  // The stream repeats parts of the image in blocks 1 and 2, so it is turned back into an image
  // before comparing.
  EXPECT_TRUE(ft50sim::ImageFromStream(t.stream) == image);
}

}  // namespace
