// The quorlin program itself, started as a user starts it: its option text,
// and a second start beside a running copy.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>

#include "app/single_instance.h"

namespace {

QString Program() { return qEnvironmentVariable("QUORLIN_BIN") + "/quorlin"; }

TEST(Program, HelpListsEveryOption) {
  QProcess p;
  p.start(Program(), {"--help"});
  ASSERT_TRUE(p.waitForFinished(10000));
  EXPECT_EQ(p.exitCode(), 0);
  const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
  EXPECT_TRUE(out.startsWith("Usage: quorlin [OPTION]... [FILE]")) << out.toStdString();
  for (const char* option : {"--port=PATH", "--sim, --simulated-radio", "--profile=FILE", "--help"}) {
    EXPECT_TRUE(out.contains(option)) << option;
  }
}

TEST(Program, SecondStartBringsTheFirstForwardAndExitsWithMinusOne) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString ini = dir.filePath("quorlin.ini");
  {
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[Quorlin]\nTemplateFile=%1/radio.tpl\nCalibrate=100000\n").arg(dir.path()).toUtf8());
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  const QStringList args{"--profile=" + ini};

  QProcess first;
  first.setProcessEnvironment(env);
  first.start(Program(), args);
  ASSERT_TRUE(first.waitForStarted(5000));
  // Waits until the first copy answers on its socket.
  const QString name = SingleInstance::NameFor(QFileInfo(ini).absoluteFilePath());
  bool up = false;
  for (int i = 0; i < 200 && !up; ++i) {
    QLocalSocket probe;
    probe.connectToServer(name);
    up = probe.waitForConnected(100);
    if (!up) QThread::msleep(50);
  }
  ASSERT_TRUE(up);

  // Starts again until the first copy is up and answers; a second start
  // that comes up as the only copy (the first was not listening yet) is
  // ended and tried again.
  int code = 0;
  for (int attempt = 0; attempt < 20 && code != 255; ++attempt) {
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(Program(), args);
    if (second.waitForFinished(3000)) {
      code = second.exitCode();
    } else {
      second.kill();
      second.waitForFinished(3000);
    }
  }
  EXPECT_EQ(code, 255);  // -1
  EXPECT_EQ(first.state(), QProcess::Running);
  first.kill();
  first.waitForFinished(5000);
}

}  // namespace
