// quorlin: the desktop programmer for the FT-50.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

#include "app/qt_app.h"
#include "clone/clock.h"
#include "clone/inifile.h"
#include "hostqt/backup_dir.h"
#include "hostqt/ini_profile.h"
#include "hostqt/qt_serial_port.h"

namespace {

const char* kUsage =
    "Usage: quorlin [OPTION]... [FILE]\n"
    "The desktop programmer for the Yaesu FT-50.  FILE is a radio data file (.rdf)\n"
    "to open at start; a name with a folder but no extension gets \".rdf\".\n"
    "\n"
    "Options:\n"
    "  --port=PATH          use the serial device PATH for the radio (for example\n"
    "                       /dev/ttyUSB0), whatever Radio > Com port setup... chose;\n"
    "                       the choice is not stored\n"
    "  --sim, --simulated-radio\n"
    "                       try the program without a radio: a simulated FT-50 on a\n"
    "                       pseudo-terminal becomes the port, sending its memory for\n"
    "                       \"Get data from...\" and \"Create template\" and receiving\n"
    "                       for \"Send data to...\" (it keeps what it received in\n"
    "                       ft50sim-received.rdf in the temporary folder)\n"
    "  --profile=FILE       keep the settings in FILE instead of the user's profile\n"
    "  --help               show this text and exit\n"
    "\n"
    "Other words beginning with \"-\" are skipped.  Only one copy runs at a time: a\n"
    "second start brings the running one to the front.\n";

bool TakeValue(const char* arg, const char* name, std::string& value) {
  const size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
  value = arg + n + 1;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }

  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorlin"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorlin.png")));

  QtAppOptions options;
  std::string profilePath;
  bool simulated = false;
  // QApplication has taken its own options out of argv.
  const QStringList words = QCoreApplication::arguments();
  for (int i = 1; i < words.size(); ++i) {
    const std::string w = words[i].toStdString();
    std::string value;
    if (TakeValue(w.c_str(), "--port", value)) {
      options.portOverride = value;
    } else if (TakeValue(w.c_str(), "--profile", value)) {
      profilePath = value;
    } else if (w == "--sim" || w == "--simulated-radio") {
      simulated = true;
    }
    options.args.push_back(w);
  }

  std::unique_ptr<IniProfile> profile =
      profilePath.empty() ? std::make_unique<IniProfile>()
                          : std::make_unique<IniProfile>(QString::fromStdString(profilePath));
  options.instanceKey = QFileInfo(profile->FilePath()).absoluteFilePath().toStdString();
  options.loadIni = [](Profile& p, Settings& s) {
    LoadIniFile(p, s);
    s.fallbackDataDir = HostFallbackDataDir();
    s.backupDir = HostBackupDir();
  };
  if (simulated) {
    options.simProgram = (QCoreApplication::applicationDirPath() + QStringLiteral("/ft50sim")).toStdString();
    options.simSaveFile = QDir(QDir::tempPath()).filePath(QStringLiteral("ft50sim-received.rdf")).toStdString();
  }

  QtSerialPort serial;
  QtApp app(*profile, serial, SystemClock(), options);
  QObject::connect(&serial, &QtSerialPort::notify, &app, [&app](unsigned bits) { app.PortNotify(bits); });
  return app.Run();
}
