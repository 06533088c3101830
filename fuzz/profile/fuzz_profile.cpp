// The profile loader with arbitrary values for every entry.  The input is
// the profile section as lines "Entry=value" (a line without "=" is
// skipped; a later line for the same entry wins; values may hold any byte
// but a line break).  The loaded settings are then used the way the
// program uses them at start-up and in the clone commands: the port is
// looked up and opened, the port list built, the data folder made into the
// path of a new template, the template file shown and its name tested.
// Nothing may read outside a buffer, and every setting must be in its range.

#include <map>
#include <optional>
#include <string>

#include "clone/inifile.h"
#include "clone/serial.h"
#include "clone/templates.h"
#include "clone/clone_write.h"
#include "fuzz_support.h"
#include "radio/factory.h"

namespace {

class FuzzProfile : public Profile {
 public:
  std::map<std::string, std::string> entries;
  std::vector<std::string> writes;
  std::optional<std::string> Get(const std::string& entry) override {
    auto it = entries.find(entry);
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
  void Set(const std::string& entry, const std::string& value) override {
    entries[entry] = value;
    writes.push_back(entry);
  }
};

class NullPort : public CommPort {
 public:
  bool open = false;
  bool IsOpen() const override { return open; }
  void Flush(Queue) override {}
  int Read(unsigned char*, int) override { return 0; }
  int Write(const unsigned char*, int count) override { return count; }
  bool TakeError() override { return false; }
  void Drain() override {}
  bool EnableNotify(bool) override { return open; }
};

// Two ports present; opening gives the result the input chose.
class FuzzDriver : public PortDriver {
 public:
  PortOpenResult result = PortOpenResult::Ok;
  NullPort port;
  std::string opened;
  PortOpenResult Open(const std::string& device, const LineSettings&) override {
    FUZZ_CHECK(!device.empty());
    opened = device;
    port.open = result == PortOpenResult::Ok;
    return result;
  }
  void Close() override { port.open = false; }
  CommPort& Port() override { return port; }
  std::vector<PortInfo> ListPorts() override {
    return {{"/dev/ttyUSB0", "FT232R USB UART"}, {"/dev/ttyS0", ""}};
  }
};

class CountingMessages : public MessageHost {
 public:
  int shown = 0;
  std::string last;
  MsgAnswer ShowMessage(const std::string& text, const std::string&, MsgIcon, MsgButtons) override {
    ++shown;
    last = text;
    return MsgAnswer::Ok;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzProfile profile;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    const std::size_t eq = line.find('=');
    if (eq != std::string::npos) profile.entries[line.substr(0, eq)] = line.substr(eq + 1);
    at = end + 1;
  }
  // A stored calibration counts as it is read: cut to its buffer first (a
  // long run of zeros before the digits reads as 0).
  const bool hadCalibration = ProfileNumber(ProfileEntry(profile, pszIniCalibrate, "", INI_ENTRY_BUFFER)) != 0;

  Settings settings;
  int calibrations = 0;
  LoadIniFile(profile, settings, [&] {
    ++calibrations;
    return 4321ul;
  });
  FUZZ_CHECK(settings.ComPort >= 0);
  FUZZ_CHECK(settings.bUseTemplate == 0 || settings.bUseTemplate == 1);
  FUZZ_CHECK(settings.cal != 0);
  // The calibration runs, and is written, exactly when none was stored.
  FUZZ_CHECK(calibrations == (hadCalibration ? 0 : 1));
  FUZZ_CHECK(profile.writes.size() == (hadCalibration ? 0u : 1u));
  if (!hadCalibration) FUZZ_CHECK(profile.entries[pszIniCalibrate] == "4321");
  // Paths are never cut.
  FUZZ_CHECK(settings.pszDataDir == profile.Get(pszIniEntryDataDir).value_or(""));
  FUZZ_CHECK(settings.pszTemplateFile == profile.Get(pszIniTemplateFile).value_or(""));

  // The port: looked up, listed and opened with every result the driver has.
  FuzzDriver driver;
  PortState ps(settings, profile, driver);
  const std::string device = PortDevice(ps);
  const PortList list = BuildPortList(driver.ListPorts(), settings.ComPort, settings.ComDevice);
  FUZZ_CHECK(list.label[0] == "None");
  CountingMessages messages;
  const PortOpenResult results[] = {PortOpenResult::Ok, PortOpenResult::InUse, PortOpenResult::NoSuchDevice,
                                    PortOpenResult::NoPermission};
  for (PortOpenResult r : results) {
    driver.result = r;
    const int shownBefore = messages.shown;
    const int opened = OpenPort(ps, messages, CLONE_LINE_SETTINGS);
    if (settings.ComPort == 0) {
      // No port chosen: nothing is opened and nothing said.
      FUZZ_CHECK(opened == 0 && messages.shown == shownBefore);
    } else if (opened) {
      FUZZ_CHECK(r == PortOpenResult::Ok && !device.empty() && driver.opened == device);
    } else {
      FUZZ_CHECK(messages.shown == shownBefore + 1);
      FUZZ_CHECK(messages.last.rfind("COM" + std::to_string(settings.ComPort) + ": ", 0) == 0);
    }
  }
  ClosePort(ps);

  // The data folder and the template file in the places that use them.
  const std::string tplPath = TemplatePath(settings.EffectiveDataDir(), DlgCreateTemplate::kDefaultName);
  FUZZ_CHECK(tplPath.size() >= settings.EffectiveDataDir().size());
  const std::string shown = TemplateItemText(settings.pszTemplateFile);
  FUZZ_CHECK(shown.size() <= settings.pszTemplateFile.size());
  FT50DATA image = FT50FactoryImage;
  const FT50DATA tpl = FT50FactoryImage;
  ApplyFT50Template(&image, &tpl, settings.pszTemplateFile);
  FUZZ_CHECK(image.bytes()[IMG_USA_FLAG] == FT50FactoryImage.bytes()[IMG_USA_FLAG] ||
             image.bytes()[IMG_USA_FLAG] == 1);
  return 0;
}
