// "Create Template": the name of the template to save the image just read
// from the radio under.
#pragma once

#include "radio/catalog.h"

#include <string>

#include <system_error>

#include "forms/clone_dialog.h"
#include "radio/datafile.h"
#include "ui/form_view.h"

// Saves env.doc.EdDoc as the template named typed in the data folder (the
// fallback folder while none is set): the document path and the chosen
// template become its path, the document is marked changed and in need of
// a name.  A file that cannot be written is told through owner; 1 when saved.
int SaveTemplateFile(CloneEnv& env, MessageHost& owner, const std::string& typed);
// The same without the message: the write's result, its reason in why, and
// the path in path.
WriteResult WriteTemplateFile(CloneEnv& env, const std::string& typed, std::string& path, std::error_code* why);

class DlgCreateTemplate : public TransferForm {
 public:
  static constexpr const char* kCaption = N_("Create Template");
  static constexpr const char* kPrompt = N_("Enter filename without extension");
  static constexpr const char* kDefaultName = N_("Template");

  // Saves env.doc.EdDoc; file errors are shown through owner (the main
  // window).
  DlgCreateTemplate(CloneEnv& env, MessageHost& owner);

  bool OnInit(FormView& view) override;

 private:
  bool Over() const override { return false; }
  // Cancel and the close box: the notices the read left on are stopped.
  void Close() override;
  void OnButton(int id) override;  // IDC_TPL_SAVE

  CloneEnv& env_;
  MessageHost& owner_;
};
