/*
 * Turns profile text into Settings fields and writes a measured calibration back. Apart from the
 * device path, entries pass through ProfileEntry, and the numeric ones then through ProfileNumber.
 * LoadIniEntries has to run before CalibrateWhenMissing, which decides by the settings.cal just
 * read.
 */
#include "clone/inifile.h"

#include <cctype>
#include <cstdint>

#include "clone/timing.h"

std::string ProfileEntry(Profile& profile, const char* entry, const std::string& def, int bufferSize) {
  std::string value = profile.Get(entry).value_or(def);
  if (bufferSize > 0 && value.size() > static_cast<std::size_t>(bufferSize - 1)) value.resize(bufferSize - 1);
  return value;
}

long ProfileNumber(const std::string& text) {
  std::size_t k = 0;
  while (k < text.size() && (text[k] == ' ' || text[k] == '\t')) ++k;
  bool negative = false;
  // At most one sign is consumed, so "+-5" meets no digit and gives 0.
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
  // Sums in unsigned 32 bits, so very long numbers wrap instead of
  // overflowing.
  std::uint32_t value = 0;
  for (; k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); ++k)
    value = value * 10u + static_cast<std::uint32_t>(text[k] - '0');
  if (negative) value = 0u - value;
  // Narrowing to 32 bits first gives the same result where long has 64 bits: "4294967295" reads as
  // -1.
  return static_cast<long>(static_cast<std::int32_t>(value));
}

void IniLoadPort(Profile& profile, Settings& settings) {
  const long n = ProfileNumber(ProfileEntry(profile, pszIniEntryCom, "0", COM_ENTRY_BUFFER));
  // The low 16 bits are kept and read as signed: 65537 becomes 1, while 40000 becomes -25536 and
  // then 0.
  short port = static_cast<short>(static_cast<unsigned short>(static_cast<unsigned long>(n) & 0xFFFFu));
  if (port < 0) port = 0;
  settings.ComPort = port;
  settings.ComDevice = profile.Get(pszIniEntryComDevice).value_or("");
}

void LoadIniEntries(Profile& profile, Settings& settings) {
  IniLoadPort(profile, settings);
  settings.pszDataDir = ProfileEntry(profile, pszIniEntryDataDir, "", 0);
  settings.pszTemplateFile = ProfileEntry(profile, pszIniTemplateFile, "", 0);
  const std::string use = ProfileEntry(profile, pszIniUseTemplate, "X", INI_ENTRY_BUFFER);
  // The default "X" makes a missing entry count as yes, as an empty one does; "0" and "01" both
  // mean no.
  settings.bUseTemplate = use.empty() || use[0] != '0';
  settings.cal = ProfileNumber(ProfileEntry(profile, pszIniCalibrate, "", INI_ENTRY_BUFFER));
}

bool CalibrateWhenMissing(Profile& profile, Settings& settings, const std::function<unsigned long()>& calibrate) {
  if (settings.cal != 0) return false;
  // Narrowed as ProfileNumber narrows, so the value reads back unchanged; a result of 0 is
  // measured again at the next load.
  settings.cal = static_cast<long>(static_cast<std::int32_t>(calibrate()));
  profile.Set(pszIniCalibrate, std::to_string(settings.cal));
  return true;
}

bool CalibrateWhenMissing(Profile& profile, Settings& settings) {
  return CalibrateWhenMissing(profile, settings, [] { return Calibrate(); });
}

void LoadIniFile(Profile& profile, Settings& settings, const std::function<unsigned long()>& calibrate) {
  LoadIniEntries(profile, settings);
  CalibrateWhenMissing(profile, settings, calibrate);
}

void LoadIniFile(Profile& profile, Settings& settings) {
  LoadIniFile(profile, settings, [] { return Calibrate(); });
}
