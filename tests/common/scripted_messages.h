// Message boxes in tests: each box is recorded and answered from a script.
// A box that asks something (more than an OK button) with no answer
// scripted fails the test that raised it; an OK box is answered OK.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "radio/host.h"

struct ShownMessage {
  std::string text;
  std::string caption;
  MsgIcon icon;
  MsgButtons buttons;
};

class ScriptedMessages : public MessageHost {
 public:
  std::vector<ShownMessage> shown;
  std::deque<MsgAnswer> answers;

  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override {
    shown.push_back({text, caption, icon, buttons});
    if (!answers.empty()) {
      const MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    if (buttons != MsgButtons::Ok) {
      ADD_FAILURE() << "An unscripted question was asked: \"" << text << "\" (" << caption << ")";
      return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
    }
    return MsgAnswer::Ok;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& m : shown) t.push_back(m.text);
    return t;
  }
  // The texts, each box checked to be an error with the program's caption
  // and an OK button, as every refusal of a file or of memory is.
  std::vector<std::string> ErrorTexts() const {
    for (const auto& m : shown) {
      EXPECT_EQ(m.caption, MsgBoxErrCaption) << m.text;
      EXPECT_EQ(m.icon, MsgIcon::Error) << m.text;
      EXPECT_EQ(m.buttons, MsgButtons::Ok) << m.text;
    }
    return Texts();
  }
};
