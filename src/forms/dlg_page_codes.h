// "DTMF Page Codes": the personal ID and page codes 1 to 6 with their
// Decode boxes.  Works on the working copy only.
#pragma once

#include "radio/catalog.h"

#include "forms/input_error.h"
#include "radio/ft50.h"
#include "ui/form_view.h"

inline constexpr const char* kPageCodesCaption = N_("DTMF Page Codes");
inline constexpr const char* kMsgCodeMemDigits = N_("Code Memory must be three digits");

constexpr int IDC_CODE_PERSONAL = 101;
constexpr int IDC_CODE_ROW1 = 201;    // page code rows 1 to 6: 201 to 206
constexpr int IDC_DECODE_ROW1 = 301;  // their Decode boxes: 301 to 306
constexpr int CODE_ROWS = 6;
constexpr int HELP_CODE_MEMORIES = 105;

class DlgPageCodes : public Form {
 public:
  explicit DlgPageCodes(FT50DATAFILE& edDoc) : ed_(edDoc) {}
  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;
  void OnClose() override;

  // Checks the text of edit control editId and stores it as code memory n,
  // with the state of box boxId as its decode flag (always set when boxId is
  // 0, the personal ID).  A refused text is said, the focus goes to the row,
  // and 0 comes back; 1 when stored.
  int UpdateCodeMem(int editId, int boxId, int n);

 private:
  FT50DATAFILE& ed_;
  FormView* view_ = nullptr;
};
