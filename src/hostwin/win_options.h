// The words of quorlin.exe's command line: the file to open and the options
// the Linux program has, with a word about the one that runs there only.
#pragma once

#include <string>
#include <vector>

#include "radio/catalog.h"

inline constexpr const char* kWinUsage =
    N_("Usage: quorlin [OPTION]... [FILE]\n"
    "The desktop programmer for the Yaesu FT-50.  FILE is a radio data file (.rdf)\n"
    "to open at start; a name with a folder but no extension gets \".rdf\".\n"
    "\n"
    "Options:\n"
    "  --port=COMn      use the serial port COMn for the radio, whatever\n"
    "                   Radio > Com port setup... chose; the choice is not stored\n"
    "  --profile=FILE   keep the settings in FILE instead of the user's profile\n"
    "  --help           show this text and exit\n"
    "\n"
    "Only one copy runs at a time: a second start hands its file to the running\n"
    "one and brings it to the front.");

inline constexpr const char* kWinNoSimulator =
    N_("The simulated radio (--sim) runs on Linux only: it needs a pseudo-terminal,\n"
    "which Windows does not have.  Quorlin starts with the serial port instead.");

struct WinOptions {
  std::vector<std::string> args;  // every word, for the command-line file
  std::string portOverride;
  std::string profilePath;
  // A text to show before anything else, and whether the program then ends.
  std::string notice;
  bool exit = false;
};

WinOptions ParseWinOptions(const std::vector<std::string>& words);
