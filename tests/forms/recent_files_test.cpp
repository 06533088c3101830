// The four files opened last, as the profile keeps them.
#include "forms/recent_files.h"

#include <gtest/gtest.h>

#include "map_profile.h"

namespace {

using Paths = std::vector<std::string>;

// The list is checked from two sides, the paths in memory and the one profile entry that holds
// them joined by bars. Adding puts a path first and drops the fifth; a path already in the list
// moves instead of appearing twice. A path that contains a bar is refused, as it would come back
// as two.
TEST(RecentFiles, KeepsTheLatestFourFirstAndWritesOnlyChanges) {
  MapProfile profile;
  RecentFiles recent;
  recent.Load(profile);
  EXPECT_TRUE(recent.Paths().empty());
  for (const char* p : {"/r/a.rdf", "/r/b.rdf", "/r/c.rdf", "/r/d.rdf", "/r/e.rdf"}) recent.Add(profile, p);
  EXPECT_EQ(recent.Paths(), (Paths{"/r/e.rdf", "/r/d.rdf", "/r/c.rdf", "/r/b.rdf"}));
  EXPECT_EQ(profile.entries["RecentFiles"], "/r/e.rdf|/r/d.rdf|/r/c.rdf|/r/b.rdf");
  recent.Add(profile, "/r/c.rdf");  // moves up
  EXPECT_EQ(recent.Paths(), (Paths{"/r/c.rdf", "/r/e.rdf", "/r/d.rdf", "/r/b.rdf"}));
  const std::size_t writes = profile.writes.size();
  recent.Add(profile, "/r/c.rdf");  // already first: nothing written
  recent.Add(profile, "/r/odd|name.rdf");
  EXPECT_EQ(profile.writes.size(), writes);
  recent.Remove(profile, "/r/e.rdf");
  EXPECT_EQ(profile.entries["RecentFiles"], "/r/c.rdf|/r/d.rdf|/r/b.rdf");
  EXPECT_EQ(recent.MenuText(0), "&1 /r/c.rdf");
  EXPECT_EQ(recent.MenuText(3), "");
}

TEST(RecentFiles, AProfileEntryIsReadWhateverItHolds) {
  struct Case {
    const char* entry;
    Paths paths;
  };
  // Empty parts are skipped, a repeated path counts once, and the list stops at four: six entries
  // give /1 to /4.
  const Case cases[] = {
      {"", {}},
      {"|||", {}},
      {"/a|/a|/b", {"/a", "/b"}},
      {"/1|/2|/3|/4|/5|/6", {"/1", "/2", "/3", "/4"}},
      {"C:\\Radio\\R & D.rdf", {"C:\\Radio\\R & D.rdf"}},
  };
  for (const Case& c : cases) {
    MapProfile profile;
    profile.entries["RecentFiles"] = c.entry;
    RecentFiles recent;
    recent.Load(profile);
    EXPECT_EQ(recent.Paths(), c.paths) << c.entry;
  }
  MapProfile profile;
  profile.entries["RecentFiles"] = "C:\\Radio\\R & D.rdf";
  RecentFiles recent;
  recent.Load(profile);
  // A lone & marks the shortcut letter in a menu, so one in a path is doubled.
  EXPECT_EQ(recent.MenuText(0), "&1 C:\\Radio\\R && D.rdf");
}

}  // namespace
