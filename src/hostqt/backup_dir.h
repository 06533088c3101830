// Where the backups of images read from a radio are kept: "Quorlin/backups"
// in the user's data folder ($XDG_DATA_HOME, ~/.local/share by default; the
// application data folder of other systems).  The GUI and the command line
// share it whatever each program is called.
#pragma once

#include <string>

std::string HostBackupDir();
