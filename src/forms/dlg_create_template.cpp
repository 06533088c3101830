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

DlgCreateTemplate::DlgCreateTemplate(CloneEnv& env, MessageHost& owner) : env_(env), owner_(owner) {}

bool DlgCreateTemplate::OnInit(FormView& view) {
  view_ = &view;
  view.SetText(IDC_TPL_NAME, kDefaultName);
  view.SetFocus(IDC_TPL_NAME);
  return true;
}

void DlgCreateTemplate::OnCommand(int id) {
  if (!view_) return;
  switch (id) {
    case IDC_TPL_SAVE:
      Save();
      break;
    case IDCANCEL:
      env_.port.EnableNotify(false);  // the notices the read left on
      view_->EndDialog(-1);
      break;
    case IDHELP:
      view_->OpenHelp(HELP_CREATE_TEMPLATE);
      break;
    default:
      break;
  }
}

void DlgCreateTemplate::OnClose() {
  if (!view_) return;
  env_.port.EnableNotify(false);
  view_->EndDialog(-1);
}

void DlgCreateTemplate::Save() {
  DocState& d = env_.doc;
  // A data folder not yet chosen places the template in the user's
  // documents folder, not in the root of the file system.
  const std::string path = TemplatePath(env_.settings.EffectiveDataDir(), view_->GetText(IDC_TPL_NAME));
  d.pszDocPath = path;
  env_.settings.pszTemplateFile = path;

  SyncMemCommon(&d.EdDoc);
  SetMagic(d.EdDoc, DOC_MAGIC_TPL);
  const WriteResult r = WriteDataFile(d.EdDoc, path);
  SetMagic(d.EdDoc, DOC_MAGIC_RDF);
  if (r != WriteResult::Ok) {
    owner_.ShowMessage(WriteFailureText(r, path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  d.bDocDirty = 1;
  d.bDocNeedSaveAs = 1;
  env_.port.EnableNotify(false);  // the notices the read left on
  view_->EndDialog(0);
}
