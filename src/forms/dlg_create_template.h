// "Create Template": the name of the template to save the image just read
// from the radio under.
#pragma once

#include "radio/catalog.h"

#include <string>

#include "forms/clone_dialog.h"
#include "clone/templates.h"
#include "ui/form_view.h"

class DlgCreateTemplate : public TransferForm {
 public:
  static constexpr const char* kCaption = N_("Create Template");
  static constexpr const char* kPrompt = N_("&Enter filename without extension");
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
