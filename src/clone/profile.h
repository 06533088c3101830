// The program's settings store: section "Quorlin" of an INI file.  The Qt
// adapter keeps it in the user's configuration folder; tests use a map.
#pragma once

#include <optional>
#include <string>

class Profile {
 public:
  virtual ~Profile() = default;
  // The entry's text, or nothing when the entry is missing.
  virtual std::optional<std::string> Get(const std::string& entry) = 0;
  virtual void Set(const std::string& entry, const std::string& value) = 0;
};

inline constexpr const char* pszProfileSection = "Quorlin";
inline constexpr const char* pszIniEntryCom = "Com";
inline constexpr const char* pszIniEntryDataDir = "DataDir";
inline constexpr const char* pszIniTemplateFile = "TemplateFile";
inline constexpr const char* pszIniUseTemplate = "UseTemplate";
inline constexpr const char* pszIniCalibrate = "Calibrate";
// Device path of the chosen port, kept beside "Com" on systems whose ports
// are not numbered.
inline constexpr const char* pszIniEntryComDevice = "ComDevice";
