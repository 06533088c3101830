// The message host of the command line: every message goes to standard error
// as its text; a question is asked on the terminal when there is one and
// otherwise gets the cautious answer (Cancel, or No).
#pragma once

#include <cstdio>

#include "radio/host.h"

// Whether the standard stream fd (0, 1 or 2) is a terminal the user types
// on or reads.  On Windows that is a console: the null device, which the C
// library also calls a terminal, is not one.
bool CliIsTerminal(int fd);

class CliMessageHost : public MessageHost {
 public:
  CliMessageHost();  // standard error and input; asks when input is a terminal
  CliMessageHost(std::FILE* out, std::FILE* in, bool interactive);

  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;

 private:
  std::FILE* out_;
  std::FILE* in_;
  bool interactive_;
};
