// "Write FT-50": the clone write in a dialog with its steps, the template
// choice, progress bar, OK, Cancel and Help.
#pragma once

#include "radio/catalog.h"

#include "clone/clone_write.h"
#include "forms/clone_dialog.h"

class DlgWriteFT50 : public CloneDialog {
 public:
  static constexpr const char* kCaption = CloneWriter::kCaption;
  static constexpr const char* kHeading = CloneWriter::kHeading;
  static constexpr const auto& kSteps = CloneWriter::kSteps;
  static constexpr const char* kUseTemplate = N_("&Use template file");
  static constexpr const char* kBrowseTemplate = N_("&Browse Template");
  static constexpr const char* kTemplateLabel = N_("Template:");
  static constexpr const char* kTemplateNone = N_("None");
  static constexpr const char* kNoTemplate = CloneWriter::kNoTemplate;
  static constexpr const char* kOutOfMemory = CloneWriter::kOutOfMemory;
  static constexpr const char* kTimeout = CloneWriter::kTimeout;
  static constexpr const char* kNak = CloneWriter::kNak;
  enum { kIdle = CloneWriter::kIdle, kEcho = CloneWriter::kEcho, kAck = CloneWriter::kAck };

  // Sends image (the dialog's own copy; the template is laid over it).
  // host runs the file chooser of "Browse Template"; env gives the port,
  // clock, settings and profile.
  DlgWriteFT50(CloneEnv& env, CloneHost& host, FT50DATA* image);

  bool OnInit(FormView& view) override;

  int SendBlock(int block) { return writer_.SendBlock(block); }
  int State() const { return writer_.State(); }
  int BlockIndex() const { return writer_.BlockIndex(); }
  long Total() const { return writer_.Total(); }
  const FT50DATA& Image() const { return writer_.Image(); }

 private:
  void OnButton(int id) override;  // IDOK, IDC_BROWSE_TEMPLATE
  void OnIdle(bool idle) override;
  void Ok();

  CloneEnv& env_;
  CloneHost& host_;
  CloneWriter writer_;
  int useTemplateAtOpen_ = 0;
};
