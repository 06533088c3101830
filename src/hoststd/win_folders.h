// The user's folders on Windows, without Qt.
#pragma once

#include <string>

// The folder paths are built in while "DataDir" is still empty: the user's
// documents folder, or the user's profile folder when there is none.
std::string HostFallbackDataDir();
