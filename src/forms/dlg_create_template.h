// "Create Template": the name of the template to save the image just read
// from the radio under.
#pragma once

#include "clone/clone_view.h"
#include "ui/form_view.h"

class DlgCreateTemplate : public Form {
 public:
  static constexpr const char* kCaption = "Create Template";
  static constexpr const char* kPrompt = "Enter filename without extension";
  static constexpr const char* kDefaultName = "Template";

  // Saves env.doc.EdDoc; file errors are shown through owner (the main
  // window).
  DlgCreateTemplate(CloneEnv& env, MessageHost& owner);

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;  // IDC_TPL_SAVE, IDCANCEL, IDHELP
  void OnClose() override;

 private:
  void Save();

  CloneEnv& env_;
  MessageHost& owner_;
  FormView* view_ = nullptr;
};
