#include "forms/dlg_create_template.h"

#include <cstring>

#include "clone/templates.h"
#include "radio/datafile.h"
#include "radio/memchan.h"

namespace {

void SetMagic(FT50DATAFILE& doc, const char (&magic)[4]) {
  std::memcpy(doc.header + FT50DATAFILE::HDR_MAGIC, magic, 4);
}

}  // namespace

WriteResult WriteTemplateFile(CloneEnv& env, const std::string& typed, std::string& path, std::error_code* why) {
  DocState& d = env.doc;
  // A data folder not yet chosen places the template in the user's
  // documents folder, not in the root of the file system.
  path = TemplatePath(env.settings.EffectiveDataDir(), typed);
  d.pszDocPath = path;
  env.settings.pszTemplateFile = path;

  SyncMemCommon(&d.EdDoc);
  SetMagic(d.EdDoc, DOC_MAGIC_TPL);
  const WriteResult r = WriteDataFile(d.EdDoc, path, why);
  SetMagic(d.EdDoc, DOC_MAGIC_RDF);
  if (r != WriteResult::Ok) return r;
  d.bDocDirty = 1;
  d.bDocNeedSaveAs = 1;
  return r;
}

int SaveTemplateFile(CloneEnv& env, MessageHost& owner, const std::string& typed) {
  std::string path;
  const WriteResult r = WriteTemplateFile(env, typed, path, nullptr);
  if (r == WriteResult::Ok) return 1;
  owner.ShowMessage(WriteFailureText(r, path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  return 0;
}

DlgCreateTemplate::DlgCreateTemplate(CloneEnv& env, MessageHost& owner)
    : TransferForm(HELP_CREATE_TEMPLATE), env_(env), owner_(owner) {}

bool DlgCreateTemplate::OnInit(FormView& view) {
  view_ = &view;
  view.SetText(IDC_TPL_NAME, kDefaultName);
  view.SetFocus(IDC_TPL_NAME);
  return true;
}

void DlgCreateTemplate::OnButton(int id) {
  if (id != IDC_TPL_SAVE) return;
  if (!SaveTemplateFile(env_, owner_, view_->GetText(IDC_TPL_NAME))) return;
  env_.port.EnableNotify(false);  // the notices the read left on
  view_->EndDialog(0);
}

void DlgCreateTemplate::Close() {
  env_.port.EnableNotify(false);  // the notices the read left on
  view_->EndDialog(-1);
}
