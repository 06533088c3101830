// The system's own words for why a file or device operation failed, as the
// messages of both programs give them after the path: the C library's on
// Linux ("Permission denied"), the system's message on Windows ("Access is
// denied.").
#pragma once

#include <string>
#include <system_error>

// The reason ec stands for.  On Windows an error of the system's own
// category is looked up as it is, and one of the C library's (an errno) as
// the system error the same failure gives there; the C library's text is
// kept only for an errno without such a counterpart.
std::string SystemReasonText(const std::error_code& ec);
