// "FT-50 Write Completed": how to see whether the radio took the data.
#pragma once

#include "radio/catalog.h"

#include "ui/form_view.h"

class DlgWriteFT50Done : public Form {
 public:
  static constexpr const char* kCaption = N_("FT-50 Write Completed");
  static constexpr const char* kLines[5] = {
      "If the FT-50 automatically returned to normal mode",
      "the download was successful.  If the display",
      "shows \"CERR\" , then the FT-50 memory was not",
      "changed and you should retry.",
      "See Help for more information.",  // centred
  };

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;  // IDOK, IDHELP
  void OnClose() override;

 private:
  FormView* view_ = nullptr;
};
