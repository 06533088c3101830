// Loading the profile: every entry with its default and parsing rule, and the
// calibration that runs once on a machine whose profile has none.
#include "clone/inifile.h"

#include <gtest/gtest.h>

#include "serial_fakes.h"

namespace {

// The settings from one load, and how often that load asked for a measurement.
struct Loaded {
  Settings settings;
  int calibrations = 0;
};

Loaded Load(MapProfile& profile, unsigned long measured = 4321) {
  Loaded out;
  LoadIniFile(profile, out.settings, [&] {
    ++out.calibrations;
    return measured;
  });
  return out;
}

TEST(LoadIniFileTest, FirstRunCalibratesOnceAndStoresTheCount) {
  MapProfile profile;
  Loaded first = Load(profile);
  EXPECT_EQ(first.calibrations, 1);
  EXPECT_EQ(first.settings.cal, 4321);
  // The count is the only entry stored; defaults of missing entries are not written to the
  // profile.
  EXPECT_EQ(profile.writes, (std::vector<std::pair<std::string, std::string>>{{"Calibrate", "4321"}}));
  // Defaults of the other entries.
  EXPECT_EQ(first.settings.ComPort, 0);
  EXPECT_EQ(first.settings.pszDataDir, "");
  EXPECT_EQ(first.settings.pszTemplateFile, "");
  EXPECT_EQ(first.settings.bUseTemplate, 1);

  Loaded second = Load(profile);
  EXPECT_EQ(second.calibrations, 0);
  EXPECT_EQ(second.settings.cal, 4321);
  EXPECT_EQ(profile.writes.size(), 1u);
}

// The desktop programs read the entries first and measure later: the first
// step leaves a missing count 0 and writes nothing.
TEST(LoadIniFileTest, EntriesFirstAndTheCalibrationOnlyWhenAsked) {
  MapProfile profile;
  profile.entries["DataDir"] = "/data";
  Settings settings;
  LoadIniEntries(profile, settings);
  EXPECT_EQ(settings.cal, 0);
  EXPECT_EQ(settings.pszDataDir, "/data");
  EXPECT_TRUE(profile.writes.empty());
  int calibrations = 0;
  const auto measure = [&] {
    ++calibrations;
    return 99ul;
  };
  // The return value tells whether a measurement ran. The first call finds 0, measures and stores
  // 99; the second finds 99 and leaves everything alone.
  EXPECT_TRUE(CalibrateWhenMissing(profile, settings, measure));
  EXPECT_FALSE(CalibrateWhenMissing(profile, settings, measure));
  EXPECT_EQ(calibrations, 1);
  EXPECT_EQ(settings.cal, 99);
  EXPECT_EQ(profile.entries["Calibrate"], "99");
}

// A count that parses to 0 is taken as missing, which covers empty text and text without leading
// digits. Any other number is kept, even a negative one such as -5.
TEST(LoadIniFileTest, CalibrationCountThatIsNotANumberMeansMeasureAgain) {
  struct Case {
    const char* stored;
    long cal;
    int calibrations;
  };
  const Case cases[] = {
      {"0", 77, 1}, {"", 77, 1}, {"abc", 77, 1}, {"  123abc", 123, 0}, {"-5", -5, 0}, {"2600634", 2600634, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    MapProfile profile;
    profile.entries["Calibrate"] = c.stored;
    Loaded l = Load(profile, 77);
    EXPECT_EQ(l.settings.cal, c.cal);
    EXPECT_EQ(l.calibrations, c.calibrations);
    if (c.calibrations) {
      EXPECT_EQ(profile.entries["Calibrate"], "77");
    }
  }
}

// The first character alone decides: "0ff" turns templates off, but " 0" begins with a blank and
// leaves them on.
TEST(LoadIniFileTest, TemplatesAreOffOnlyWhenTheEntryBeginsWithZero) {
  struct Case {
    std::optional<std::string> stored;
    int use;
  };
  const Case cases[] = {
      {"0", 0}, {"0ff", 0}, {"1", 1}, {"", 1}, {"no", 1}, {" 0", 1}, {std::nullopt, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(missing)"));
    MapProfile profile;
    // A stored count keeps the measurement out of this test.
    profile.entries["Calibrate"] = "1";
    if (c.stored) profile.entries["UseTemplate"] = *c.stored;
    EXPECT_EQ(Load(profile).settings.bUseTemplate, c.use);
  }
}

TEST(LoadIniFileTest, PathsAreTakenWholeAndThePortAsANumber) {
  MapProfile profile;
  const std::string longDir = "/home/user/" + std::string(200, 'd');
  profile.entries = {{"Com", "-2"},
                     {"DataDir", longDir},
                     {"TemplateFile", longDir + "/mine.tpl"},
                     {"Calibrate", "9"}};
  Loaded l = Load(profile);
  // A negative port number becomes 0 in the settings, and the corrected value is not written back
  // to the profile.
  EXPECT_EQ(l.settings.ComPort, 0);
  EXPECT_EQ(l.settings.pszDataDir, longDir);
  EXPECT_EQ(l.settings.pszTemplateFile, longDir + "/mine.tpl");
  EXPECT_TRUE(profile.writes.empty());
}

// Leading blanks and one sign are accepted, and parsing stops at the first character that is not a
// digit. Values wrap to 32 bits: 4294967297 is 2^32 + 1 and gives 1, while 2147483648 is 2^31 and
// gives the lowest negative number.
TEST(ProfileNumberTest, ReadsLikeTheDecimalParseOfTheProfile) {
  struct Case {
    const char* text;
    long value;
  };
  const Case cases[] = {
      {"42", 42},          {"  -17", -17},   {"+8", 8},        {"12ab3", 12},  {"abc", 0},
      {"", 0},             {"-", 0},         {"\t5", 5},       {"4294967297", 1},
      {"2147483648", -2147483647L - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ProfileNumber(c.text), c.value);
  }
}

// A size of 0 means no limit. With the Com entry's buffer size, 25 digits are cut to 19. A missing
// entry yields the given default.
TEST(ProfileEntryTest, CutsToTheBufferButNotWhenUnbounded) {
  MapProfile profile;
  profile.entries["Com"] = std::string(25, '1');
  EXPECT_EQ(ProfileEntry(profile, "Com", "0", COM_ENTRY_BUFFER), std::string(19, '1'));
  EXPECT_EQ(ProfileEntry(profile, "Com", "0", 0), std::string(25, '1'));
  EXPECT_EQ(ProfileEntry(profile, "Missing", "X", INI_ENTRY_BUFFER), "X");
}

}  // namespace
