// The profile loader with arbitrary values for every entry: the input is the
// profile file's text, read by the program's own rules (clone/profile_text.h)
// into the settings.  The loaded settings are then used the way the program
// uses them at start-up and in the clone commands: the port is looked up and
// opened, the port list built, the data folder made into the path of a new
// template, the template file shown and its name tested.  Nothing may read
// outside a buffer, every setting must be in its range, a write changes only
// its own entry, and every value written reads back as it was.

#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "clone/clone_write.h"
#include "clone/inifile.h"
#include "clone/profile_text.h"
#include "clone/serial.h"
#include "clone/templates.h"
#include "fuzz_support.h"
#include "radio/factory.h"

namespace {

// The profile as text, with every write counted.
class FuzzProfile : public TextProfile {
 public:
  std::vector<std::string> writes;
  void Set(const std::string& entry, const std::string& value) override {
    TextProfile::Set(entry, value);
    writes.push_back(entry);
  }
};

constexpr const char* kEntries[] = {pszIniEntryCom, pszIniEntryComDevice, pszIniEntryDataDir,
                                    pszIniTemplateFile, pszIniUseTemplate, pszIniCalibrate};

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
  profile.text.assign(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::optional<std::string>> before;
  for (const char* e : kEntries) before[e] = profile.Get(e);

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
  // Writing the calibration changed that entry only.
  for (const char* e : kEntries) {
    if (!hadCalibration && std::string(e) == pszIniCalibrate) {
      FUZZ_CHECK(profile.Get(e) == "4321");
    } else {
      FUZZ_CHECK(profile.Get(e) == before[e]);
    }
  }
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
      // A device that is not there is named; any other failure names the port.
      const bool named = r == PortOpenResult::NoSuchDevice && !device.empty() &&
                         messages.last.rfind("No such port: " + device + "\n", 0) == 0;
      FUZZ_CHECK(named || messages.last.rfind("COM" + std::to_string(settings.ComPort) + ": ", 0) == 0);
    }
  }
  ClosePort(ps);

  // The data folder and the template file in the places that use them.
  const std::string tplPath = TemplatePath(settings.EffectiveDataDir(), "Template");
  FUZZ_CHECK(tplPath.size() >= settings.EffectiveDataDir().size());
  const std::string shown = TemplateItemText(settings.pszTemplateFile);
  FUZZ_CHECK(shown.size() <= settings.pszTemplateFile.size());
  FT50DATA image = FT50FactoryImage;
  const FT50DATA tpl = FT50FactoryImage;
  ApplyFT50Template(&image, &tpl, settings.pszTemplateFile);
  FUZZ_CHECK(image.bytes()[IMG_USA_FLAG] == FT50FactoryImage.bytes()[IMG_USA_FLAG] ||
             image.bytes()[IMG_USA_FLAG] == 1);

  // Every entry written again with another entry's value reads back as
  // written, and leaves the others alone.  (A value read may hold a carriage
  // return inside its line; a value written ends before one.)
  for (std::size_t k = 0; k < std::size(kEntries); ++k) {
    const char* e = kEntries[k];
    const std::string value = profile.Get(kEntries[(k + 1) % std::size(kEntries)]).value_or("x");
    std::map<std::string, std::optional<std::string>> was;
    for (const char* o : kEntries) was[o] = profile.Get(o);
    profile.Set(e, value);
    // A carriage return or line feed inside a value ends what is written.
    FUZZ_CHECK(profile.Get(e) == value.substr(0, value.find_first_of("\r\n")));
    for (const char* o : kEntries)
      if (o != e) FUZZ_CHECK(profile.Get(o) == was[o]);
  }
  return 0;
}
