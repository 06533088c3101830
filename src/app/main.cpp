// quorlin: the desktop programmer for the FT-50.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/qt_app.h"
#include "build_info.h"
#include "clone/clock.h"
#include "clone/inifile.h"
#include "hostqt/backup_dir.h"
#include "hostqt/ini_profile.h"
#include "hostqt/qt_serial_port.h"
#include "radio/catalog.h"
#include "forms/language.h"

namespace {

const char* kUsage =
    N_("Usage: quorlin [OPTION]... [FILE]\n"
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
    "  --version            show the program's version and exit\n"
    "\n"
    "The options of Qt (such as -platform NAME or -style NAME) are taken too; any\n"
    "other option prints this text and exits with status 2.  Only one copy runs at\n"
    "a time: a second start brings the running one to the front.\n");

// Qt's own options, which QApplication takes out of the words; the first
// group is followed by a value.
constexpr const char* kQtValueOptions[] = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                           "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-display",
                                           "-style", "-stylesheet", "-session", "-geometry", "-title",
                                           "-name", "-visual", "-ncols", "-cmap"};
constexpr const char* kQtFlagOptions[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

// Takes only the form name=value: for "--port=/dev/ttyUSB0" n is 6, arg[6] is '=' and the value
// starts at arg[7]. "--portable=x" fails because arg[6] is 'a'. An empty value still returns true,
// and value is left alone on false.
bool TakeValue(const char* arg, const char* name, std::string& value) {
  const size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
  value = arg + n + 1;
  return true;
}

// Whether w is one of the program's options (or of Qt's, in which case
// skipValue says whether the next word is its value).
bool KnownOption(const std::string& w, bool& skipValue) {
  skipValue = false;
  std::string value;
  // "--port=" with nothing behind it counts as unknown, so main never goes on with an empty device
  // or profile name.
  if (TakeValue(w.c_str(), "--port", value) || TakeValue(w.c_str(), "--profile", value)) return !value.empty();
  if (w == "--sim" || w == "--simulated-radio") return true;
  // Qt takes its options with one or two dashes, and "-style=NAME" too.
  const std::string qt = w.rfind("--", 0) == 0 ? w.substr(1) : w;
  for (const char* o : kQtValueOptions) {
    if (TakeValue(qt.c_str(), o, value)) return true;
    // The assignment is meant: it sets skipValue and returns true in one step. "--style" has
    // become "-style" by now and matches here.
    if (qt == o) return skipValue = true;
  }
  for (const char* o : kQtFlagOptions) {
    if (qt == o) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string w = argv[i];
    if (w == "--") break;
    if (w == "--help") {
      std::fputs(Tr(kUsage), stdout);
      return 0;
    }
    if (w == "--version") {
      std::printf("quorlin %s (%s)\n", QUORLIN_VERSION, QUORLIN_BUILD);
      return 0;
    }
    bool skipValue = false;
    if (w.size() > 1 && w[0] == '-' && !KnownOption(w, skipValue)) {
      std::fprintf(stderr, "quorlin: unknown option '%s'\n", w.c_str());
      std::fputs(Tr(kUsage), stderr);
      return 2;
    }
    if (skipValue) ++i;
  }

  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quorlin"));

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
  // The program's language, and Qt's own texts (standard buttons, the file
  // and print dialogs) in it from Qt's translations.
  const std::string language =
      StartLanguage(*profile, PosixLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")),
                    QCoreApplication::applicationFilePath().toStdString());
  QTranslator qtTexts;
  if (language != "en" &&
      qtTexts.load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&qtTexts);
  }
  options.loadIni = [](Profile& p, Settings& s) {
    LoadIniEntries(p, s);
    s.fallbackDataDir = HostFallbackDataDir();
    s.backupDir = HostBackupDir();
  };
  // What the first look at the window does not need waits until it is on
  // screen: the window icon (a 256-pixel picture to decode and hand to the
  // window system in several sizes) and the first start's calibration.
  options.whenShown = [](Profile& p, Settings& s) {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quorlin.png")));
    CalibrateWhenMissing(p, s);
  };
  if (simulated) {
    options.simProgram = (QCoreApplication::applicationDirPath() + QStringLiteral("/ft50sim")).toStdString();
    options.simSaveFile = QDir(QDir::tempPath()).filePath(QStringLiteral("ft50sim-received.rdf")).toStdString();
  }

  options.listeningDriver = [] { return std::make_unique<QtSerialPort>(); };
  QtSerialPort serial;
  QtApp app(*profile, serial, SystemClock(), options);
  QObject::connect(&serial, &QtSerialPort::notify, &app, [&app](unsigned bits) { app.PortNotify(bits); });
  return app.Run();
}
