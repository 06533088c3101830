// The host pieces the radio commands run on, chosen when the program is
// built: on Windows the Win32 serial port and the profile file without Qt;
// elsewhere QSerialPort and the Qt profile adapter, with the application
// object QSerialPort needs.
#pragma once

#ifdef QUORLIN_CLI_WIN32
#include "hoststd/file_profile.h"
#include "hoststd/win_folders.h"
#include "hoststd/win_serial_port.h"

using CliProfile = FileProfile;
using CliSerialPort = WinSerialPort;
// A port as the user names it, for the messages.
inline constexpr const char* kCliPortExample = "COM3";
#else
#include <QCoreApplication>

#include "hostqt/backup_dir.h"
#include "hostqt/ini_profile.h"
#include "hostqt/qt_serial_port.h"

using CliProfile = IniProfile;
using CliSerialPort = QtSerialPort;
inline constexpr const char* kCliPortExample = "/dev/ttyUSB0";
#endif
