#include "clone/templates.h"

#include <cstring>
#include <filesystem>

#include "clone/clone_read.h"
#include "clone/progress.h"
#include "radio/datafile.h"
#include "radio/memchan.h"

namespace {

constexpr char kSeparator = static_cast<char>(std::filesystem::path::preferred_separator);
constexpr std::size_t kNameChars = 8;
constexpr std::size_t kShownChars = 30;

void SetMagic(FT50DATAFILE& doc, const char (&magic)[4]) {
  std::memcpy(doc.header + FT50DATAFILE::HDR_MAGIC, magic, 4);
}

}  // namespace

std::string TemplateFileName(const std::string& typed) {
  std::string name = typed.substr(0, kNameChars);
  name = name.substr(0, name.find('.'));
  name = name.substr(0, name.find(' '));
  return name + ".tpl";
}

std::string TemplatePath(const std::string& folder, const std::string& typed) {
  return folder + kSeparator + TemplateFileName(typed);
}

DlgCreateTemplate::DlgCreateTemplate(CloneEnv& env, MessageHost& owner) : env_(env), owner_(owner) {}

void DlgCreateTemplate::OnInit(FormView& view) {
  view_ = &view;
  view.SetText(IDC_TPL_NAME, kDefaultName);
  view.SetFocus(IDC_TPL_NAME);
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

int CreateTemplate(CloneHost& host, CloneEnv& env, FT50DATA* image) {
  DlgReadFT50 read(env.port, env.clock, image);
  const int result = host.RunReadDialog(read);
  read.Bar().PcBarClose();
  if (result != 0 || read.Result() != 0) return 0;
  DlgCreateTemplate dlg(env, host);
  if (host.RunCreateTemplateDialog(dlg) == 0) env.profile.Set(pszIniTemplateFile, env.settings.pszTemplateFile);
  return 1;
}

int BrowseTemplate(CloneHost& host, Settings& settings) {
  FileChooserRequest req;
  req.title = kTplDialogTitle;
  req.filterName = kTplFilterName;
  req.pattern = kTplPattern;
  req.startDir = settings.EffectiveDataDir();
  req.defaultExt = kTplDefaultExt;
  req.mustExist = true;
  std::string path;
  if (!host.ChooseTemplateFile(req, path) || path.empty()) return 0;
  settings.pszTemplateFile = path;
  return 1;
}

std::string TemplateItemText(const std::string& templateFile) {
  const std::size_t sep = templateFile.rfind(kSeparator);
  if (sep != std::string::npos) return templateFile.substr(sep + 1);
  if (templateFile.size() <= kShownChars) return templateFile;
  return templateFile.substr(templateFile.size() - kShownChars);
}

void SetTemplateItem(FormView& dialog, const Settings& settings) {
  dialog.SetText(IDC_TEMPLATE_NAME, TemplateItemText(settings.pszTemplateFile));
}
