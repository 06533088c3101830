// The reasons the messages give after a path: the C library's words on
// Linux, the system's own sentences on Windows.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "radio/datafile.h"
#include "radio/sysreason.h"

namespace {

std::error_code Errno(int e) { return std::error_code(e, std::generic_category()); }

#ifdef _WIN32

// A failure the C library names by its errno is said in the words the
// system gives for the same failure of its own file calls.
TEST(SystemReasonText, WindowsSaysWhatTheSystemSays) {
  struct Case {
    int err;
    int system;  // the Windows error of the same failure
  };
  const Case cases[] = {{EACCES, 5}, {EISDIR, 5}, {ENOENT, 2}, {ENOSPC, 112}, {EEXIST, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const std::string said = SystemReasonText(Errno(c.err));
    EXPECT_EQ(said, SystemReasonText(std::error_code(c.system, std::system_category())));
    EXPECT_NE(said, Errno(c.err).message());
    EXPECT_EQ(said.back(), '.');  // a sentence, without its line end
  }
  // "Access is denied." on Windows, "Access denied." under Wine.
  EXPECT_NE(SystemReasonText(Errno(EACCES)).find("denied."), std::string::npos);
  EXPECT_EQ(WriteFailureText(WriteResult::ReadOnly, "C:\\radio.rdf"),
            "Cannot create file:\nC:\\radio.rdf\n" + SystemReasonText(Errno(EACCES)));
  // An errno the system has no counterpart for keeps the C library's words.
  EXPECT_EQ(SystemReasonText(Errno(EDOM)), Errno(EDOM).message());
}

#else

TEST(SystemReasonText, LinuxSaysWhatTheCLibrarySays) {
  EXPECT_EQ(SystemReasonText(Errno(EACCES)), "Permission denied");
  EXPECT_EQ(SystemReasonText(Errno(ENOENT)), "No such file or directory");
  EXPECT_EQ(SystemReasonText(std::error_code(ENOSPC, std::system_category())), "No space left on device");
  EXPECT_EQ(WriteFailureText(WriteResult::ReadOnly, "/radio.rdf"),
            "Cannot create file:\n/radio.rdf\nPermission denied");
}

#endif

}  // namespace
