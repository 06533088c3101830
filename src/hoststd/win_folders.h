// The user's folders on Windows, without Qt.
#pragma once

#include <string>

// The folder paths are built in while "DataDir" is still empty: the user's
// documents folder, or the user's profile folder when there is none.
std::string HostFallbackDataDir();

// Where backups of images read from a radio are kept: "Quorlin\backups" in
// the user's local application data folder, the folder the desktop program
// uses on Windows.  Empty when Windows names none.
std::string HostBackupDir();
