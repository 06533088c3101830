// The port dialog ("Setup Port"): "None" and the nine numbered items in list
// 101, labelled "Serial Port".  OK ends it with the chosen index, Cancel and
// closing with -1.
//
// "Find the radio..." listens on the ports the items show (opened for
// reading only, nothing sent), with the ports listened on shown below the
// list, until the radio starts to send on one of them: that item is chosen
// and the dialog ends with it as OK would.  A second press stops listening.
#pragma once

#include "radio/catalog.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "clone/port_finder.h"
#include "clone/serial.h"
#include "ui/form_view.h"

// What finding the radio needs of the host: a fresh driver for each port
// listened on (the program's own stays as it is), and the clock.
struct PortFinding {
  std::function<std::unique_ptr<PortDriver>()> makeDriver;
  MsClock* clock = nullptr;
  // Runs when listening begins (frees the program's own port).
  std::function<void()> beforeListening;
  explicit operator bool() const { return makeDriver && clock != nullptr; }
};

class DlgSetupPort : public Form {
 public:
  static constexpr const char* kCaption = N_("Setup Port");
  static constexpr const char* kListLabel = N_("&Serial Port");
  static constexpr int IDC_PORTLIST = 101;
  static constexpr int IDC_FIND = 102;
  static constexpr int IDC_FIND_STATUS = 103;
  static constexpr const char* kInvalidPort = N_("Invalid Port");
  static constexpr const char* kFindText = N_("&Find the radio...");
  static constexpr const char* kStopText = N_("&Stop listening");
  static constexpr const char* kNothingToListenOn = N_("There is no serial port to listen on.");
  static constexpr int kFindTimer = 2;
  static constexpr unsigned kFindPeriodMs = 20;

  // comPort is the program's ComPort (reset to 0 when out of range on
  // opening); labels are the items' texts (index 0 is "None"), devices the
  // device behind each (empty: none).  Without finding the Find button is
  // disabled.
  DlgSetupPort(short& comPort, const std::array<std::string, PORT_ITEMS>& labels,
               const std::array<std::string, PORT_ITEMS>& devices = {}, PortFinding finding = {});

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;  // IDOK, IDCANCEL, IDC_FIND
  void OnTimer(int id) override;
  void OnClose() override;

 private:
  void StartFinding();
  void StopFinding();
  void End(int result);

  FormView* view_ = nullptr;
  short& comPort_;
  std::array<std::string, PORT_ITEMS> labels_;
  std::array<std::string, PORT_ITEMS> devices_;
  PortFinding finding_;
  // While listening: the drivers, the item each listens for, the listener.
  std::vector<std::unique_ptr<PortDriver>> drivers_;
  std::vector<int> items_;
  std::unique_ptr<PortListener> listener_;
};

// The port dialog run through runner, as SetupPort asks for it; with
// finding, its Find button listens on the ports ps's driver lists.
PortDialogRunner PortDialogThrough(DialogRunner& runner);
PortDialogRunner PortDialogThrough(DialogRunner& runner, PortState& ps, PortFinding finding);
