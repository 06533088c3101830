// Loading the settings the program keeps in its profile, section "Quorlin":
// the port, the data folder, the template file and its use, and the delay
// calibration (measured once on a machine whose profile has none).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "clone/profile.h"
#include "clone/settings.h"

// Sizes of the buffers the entries are read into; longer values are cut to
// one less than these.  Paths ("DataDir", "TemplateFile", "ComDevice") are
// never cut: a cut path would name another file.
constexpr int COM_ENTRY_BUFFER = 20;
constexpr int INI_ENTRY_BUFFER = 113;

// The entry's text, or def when it is missing, cut to bufferSize - 1
// characters (bufferSize 0: not cut).
std::string ProfileEntry(Profile& profile, const char* entry, const std::string& def, int bufferSize);

// A profile number: leading blanks and a sign are taken, the digits up to the
// first other character are read as a decimal number (in 32 bits), and text
// without digits gives 0.
long ProfileNumber(const std::string& text);

// Reads "Com" (default "0") as a decimal number into ComPort, negative
// numbers becoming 0, and "ComDevice" into the chosen device.
void IniLoadPort(Profile& profile, Settings& settings);

// Reads every entry into settings, in the program's order: "Com" (and
// "ComDevice"), "DataDir", "TemplateFile", "UseTemplate", "Calibrate",
// without measuring a missing calibration.
void LoadIniEntries(Profile& profile, Settings& settings);
// When the calibration is 0 (missing, empty, zero or not a number) calibrate
// runs and its result is stored in settings.cal and written to "Calibrate";
// true when it ran.  The desktop programs call it once their window is on
// screen, so a first start does not wait for the measurement.
bool CalibrateWhenMissing(Profile& profile, Settings& settings, const std::function<unsigned long()>& calibrate);
// The same with the machine's own calibration.
bool CalibrateWhenMissing(Profile& profile, Settings& settings);

// Both in turn: every entry, then the calibration when it is missing.
void LoadIniFile(Profile& profile, Settings& settings, const std::function<unsigned long()>& calibrate);
// The same with the machine's own calibration.
void LoadIniFile(Profile& profile, Settings& settings);
