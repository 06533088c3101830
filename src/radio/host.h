// What the radio model and the clone link need from the program around them
// to talk to the user: a message box.  The GUI shows a real box, the command
// line prints to standard error (and asks on a terminal), tests record and
// answer by script.
#pragma once

#include "radio/catalog.h"

#include <string>

enum class MsgIcon { None, Error, Question, Information };
enum class MsgButtons { Ok, YesNo, YesNoCancel, RetryCancel };
enum class MsgAnswer { Ok, Yes, No, Cancel, Retry };

// Captions.  Every box of the program carries the program title unless a
// message names another caption.
inline constexpr const char* MsgBoxCaption = "Quorlin";
inline constexpr const char* MsgBoxErrCaption = "Quorlin";
inline constexpr const char* CommErrCaption = N_("Communications Error");
// The caption a box gets when the program gives it none of its own.
inline constexpr const char* DefaultCaption = N_("Error");

class MessageHost {
 public:
  virtual ~MessageHost() = default;
  virtual MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                                MsgButtons buttons) = 0;
};
