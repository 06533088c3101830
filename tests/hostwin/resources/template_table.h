// What each dialog template of the Windows program must hold: the controls
// its form addresses, by id, with the kind of window each must be and the
// text it must show, and a sample of what the form puts into the boxes and
// lists (its longest entry, a typical value), by which the test checks that
// nothing is cut off and the screenshot driver fills the dialog.  Plain data
// (no windows.h), built from the forms' own constants.
#pragma once

#include <string>
#include <vector>

enum class CtlKind {
  Static,       // a text the form fills ("Static", shown as it stands)
  Label,        // a label with a mnemonic ("Static")
  OwnerDraw,    // the progress bar: an owner-drawn "Static"
  Group,        // a group box ("Button")
  Push,         // a push button ("Button")
  DefPush,      // the default push button ("Button")
  Check,        // an automatic check box ("Button")
  Edit,         // an edit box ("Edit")
  DropList,     // a drop-down list without typing ("ComboBox")
  DropDown,     // a combo box with an edit field ("ComboBox")
  ChannelList,  // a list box of lines with tab stops ("ListBox")
};

struct CtlSpec {
  int id;
  CtlKind kind;
  std::string text;    // the text it must show; empty: not compared
  std::string sample;  // what the form shows in it at its widest; empty: none
  bool tabStop = true;  // reached by Tab (kinds that take input)
  bool multiSelect = false;  // a list where Shift and Ctrl select several lines
};

struct TemplateSpec {
  std::string name;     // looked up by this mixed-case name ("DlgReadFT50")
  std::string caption;  // empty for the settings form, a child window
  std::vector<CtlSpec> controls;
  bool child = false;
  // The user can resize and maximise it.
  bool resizable = false;
};

// Every template, the settings form first.  Texts are the forms' 8-bit
// (Latin-1) bytes.
const std::vector<TemplateSpec>& Templates();
// Lines to fill a channel list with: the widest the program writes.
std::vector<std::string> SampleChannelLines();
// The channel list's tab stops, in dialog units.
std::vector<int> ChannelListTabStops();
