// The help file the program opens: every topic a Help button or menu item
// jumps to exists, and every message of a transfer is explained.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "forms/dlg_read_ft50.h"
#include "forms/dlg_write_ft50.h"
#include "forms/transfers.h"
#include "clone/comm_notify.h"
#include "forms/dlg_page_codes.h"
#include "forms/dlg_list_memory.h"
#include "radio/chanrules.h"

namespace {

// Looks under QUORLIN_SOURCE, or under the current directory when that variable is unset. A file
// that cannot be opened gives an empty string and no error, so a caller has to check for that
// itself.
std::string HelpText() {
  const char* src = std::getenv("QUORLIN_SOURCE");
  std::ifstream in(std::string(src ? src : ".") + "/help/quorlin.html");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(HelpFileTest, EveryTopicTheProgramOpensIsThere) {
  const std::string help = HelpText();
  // ASSERT stops the test here, so a missing file is reported once and not again for each anchor.
  ASSERT_FALSE(help.empty());
  for (const char* anchor : {"ctx-102", "ctx-103", "ctx-104", "ctx-105", "ctx-108", "ctx-109", "ctx-114", "ctx-115",
                             "contents", "search", "howto", "backups", "trouble"}) {
    // The closing quote is part of the search, so an anchor must match to its end: "ctx-1020"
    // would not pass for "ctx-102". Both name and id are required.
    EXPECT_NE(help.find(std::string("name=\"") + anchor + "\""), std::string::npos) << anchor;
    EXPECT_NE(help.find(std::string("id=\"") + anchor + "\""), std::string::npos) << anchor;
  }
}

TEST(HelpFileTest, EveryTransferMessageIsExplained) {
  const std::string help = HelpText();
  // Texts that exist as constants are taken from the dialogs, so rewording one there fails this
  // test until the help follows. The search runs on the raw file, so each text must stand there
  // without a line break inside it.
  for (const char* text : {DlgReadFT50::kReceiveTimeout, DlgReadFT50::kAcknowledgeError,
                           DlgReadFT50::kCksumError, DlgReadFT50::kBadReceiveData,
                           DlgWriteFT50::kTimeout, DlgWriteFT50::kNak, DlgWriteFT50::kOutOfMemory,
                           kCannotAccessPort, "No template file specified.",
                           "Device in use.", "Device already open.", "Unsupported device.",
                           "Cannot open port.", "Invalid Port", "Cannot create file",
                           "Error writing file", "Not a radio data file", "CERR", kMsgCodeMemDigits,
                           "Too many digits in phone number", "Invalid digit in number",
                           "The data was read, but its backup could not be saved",
                           "The trace of the line could not be written"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

TEST(HelpFileTest, ChannelTopicsExplainEveryMessageOfTheirDialogs) {
  const std::string help = HelpText();
  for (const char* anchor : {"ctx-106", "ctx-107", "ctx-111"}) {
    EXPECT_NE(help.find(std::string("id=\"") + anchor + "\""), std::string::npos) << anchor;
  }
  // The help file breaks long lines where the messages have spaces.
  std::string flat;
  // One newline becomes one space. A continuation line that is indented would leave several spaces
  // and the message would not be found.
  for (char c : help) flat += c == '\n' ? ' ' : c;
  for (const char* text : {kMsgRxLimitedToVfoBand, kMsgRxRequired, kMsgRx200To300, kMsgRxRaster590, kMsgRxCellular,
                           kMsgShiftTooLarge, kMsgShiftRaster, kMsgTxRequired, kMsgTxRaster, kMsgStep5Above590,
                           kMsgStep15Above590, kMsgChannel1Required, kMsgCancelChannelChanges,
                           "is active and will be deleted"}) {
    EXPECT_NE(flat.find(text), std::string::npos) << text;
  }
}

}  // namespace
