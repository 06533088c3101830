// The quorlin program itself, started as a user starts it: its option text,
// and a second start beside a running copy.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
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

// Every program names itself, the version and the build; the version is
// the project's.
TEST(Program, EachProgramTellsItsVersion) {
  for (const char* name : {"quorlin", "quorlin-cli", "ft50sim"}) {
    QProcess p;
    p.start(qEnvironmentVariable("QUORLIN_BIN") + "/" + name, {"--version"});
    ASSERT_TRUE(p.waitForFinished(10000)) << name;
    EXPECT_EQ(p.exitCode(), 0) << name;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression line(QString("^%1 %2 \\((commit [0-9a-f]+, |built )\\d{4}-\\d\\d-\\d\\d\\)\n$")
                                      .arg(QRegularExpression::escape(name), QUORLIN_TEST_VERSION));
    EXPECT_TRUE(line.match(out).hasMatch()) << name << ": " << out.toStdString();
  }
}

// An option the program does not know prints the usage and stops before a
// window opens; Qt's own options are let through.
TEST(Program, AnUnknownOptionPrintsTheUsageAndExitsWithTwo) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  for (const char* word : {"--bogus", "-x", "--port", "--profile=", "--version=2"}) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(Program(), {"-platform", "offscreen", word});
    ASSERT_TRUE(p.waitForFinished(10000)) << word;
    EXPECT_EQ(p.exitCode(), 2) << word;
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    EXPECT_TRUE(err.startsWith(QString("quorlin: unknown option '%1'\nUsage: quorlin [OPTION]... [FILE]\n").arg(word)))
        << err.toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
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
