// The port dialog ("Setup Port"): "None" and the nine numbered items in list
// 101, labelled "Serial Port".  OK ends it with the chosen index, Cancel and
// closing with -1.
#pragma once

#include <array>
#include <string>

#include "clone/serial.h"
#include "ui/form_view.h"

class DlgSetupPort : public Form {
 public:
  static constexpr const char* kCaption = "Setup Port";
  static constexpr const char* kListLabel = "Serial Port";
  static constexpr int IDC_PORTLIST = 101;
  static constexpr const char* kInvalidPort = "Invalid Port";

  // comPort is the program's ComPort (reset to 0 when out of range on
  // opening); labels are the items' texts (index 0 is "None").
  DlgSetupPort(short& comPort, const std::array<std::string, PORT_ITEMS>& labels);

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;  // IDOK, IDCANCEL
  void OnClose() override;

 private:
  FormView* view_ = nullptr;
  short& comPort_;
  std::array<std::string, PORT_ITEMS> labels_;
};

// The port dialog run through runner, as SetupPort asks for it.
PortDialogRunner PortDialogThrough(DialogRunner& runner);
