// "Create Template" as the Radio menu runs it: the read dialog, then the
// name dialog whose save stores the choice in the profile, on the headless
// host; the template's shown name in the write dialog.
#include <gtest/gtest.h>

#include "common/temp_dir.h"

#include <filesystem>

#include "radio/datafile.h"
#include "transfer_rig.h"

namespace fs = std::filesystem;

namespace {

TEST(TemplateItem, TheWriteDialogShowsTheChosenTemplatesName) {
  ScriptedMessages msgs;
  MemoryView view(msgs);
  Settings s;
  s.pszTemplateFile = "/home/ham/usa.tpl";
  SetTemplateItem(view, s);
  EXPECT_EQ(view.GetText(IDC_TEMPLATE_NAME), "usa.tpl");
}

class CreateTemplateTest : public ::testing::Test, public CloneRig {
 protected:
  void SetUp() override { PrepareTemplateStep(dir, settings, doc); }

  int Create() { return CreateTemplate(host, env, &doc.EdDoc.image); }
  static std::string Magic(const FT50DATAFILE& f) { return std::string(reinterpret_cast<const char*>(f.header), 3); }

  TempDir tmp_;
  const fs::path dir = tmp_.path();
  FT50DATA source = PatternImage(5);
};

TEST_F(CreateTemplateTest, SavesTheReadImageAsTemplateAndRemembersIt) {
  SendRadio radio(port, StreamOf(source));
  host.templateName = "my radio.x";
  ASSERT_EQ(Create(), 1);
  const std::string path = (dir / "data" / "my.tpl").string();
  EXPECT_EQ(host.tplTexts, std::vector<std::string>{"Template"});
  EXPECT_TRUE(host.msgs.shown.empty());
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(settings.pszTemplateFile, path);
  EXPECT_EQ(profile.writes, (std::vector<std::pair<std::string, std::string>>{{"TemplateFile", path}}));
  EXPECT_FALSE(port.notify);  // the notices the read left on are off
}

TEST_F(CreateTemplateTest, UncreatableFileKeepsTheDialogOpenAndWritesNoEntry) {
  SendRadio radio(port, StreamOf(source));
  settings.pszDataDir = (dir / "no such folder").string();
  const std::string path = settings.pszDataDir + "/Template.tpl";
  EXPECT_EQ(Create(), 1);  // the read itself succeeded
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"Cannot create file:\n" + path});
  EXPECT_TRUE(profile.writes.empty());
  EXPECT_FALSE(port.notify);  // Cancel stopped the notices
}

TEST_F(CreateTemplateTest, FailedReadOffersNoTemplate) {
  SendRadio radio(port, StreamOf(source));
  radio.badEchoAtBlock = 1;
  host.msgs.answers = {MsgAnswer::Cancel};
  EXPECT_EQ(Create(), 0);
  EXPECT_EQ(host.tplRuns, 0);
  EXPECT_TRUE(profile.writes.empty());
  EXPECT_EQ(host.msgs.Texts(), std::vector<std::string>{"Acknowledge Error"});
}

TEST_F(CreateTemplateTest, CancelledTemplateDialogStillReturnsTheRead) {
  SendRadio radio(port, StreamOf(source));
  host.saveTemplate = false;
  EXPECT_EQ(Create(), 1);
  EXPECT_TRUE(profile.writes.empty());
  EXPECT_TRUE(fs::is_empty(dir / "data"));
  EXPECT_TRUE(doc.EdDoc.image == source);
}

}  // namespace
