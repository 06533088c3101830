/*
 * Runs the dialogs of each transfer in sequence and reduces the outcome to 1 or 0; a follow-up
 * dialog appears only when the transfer before it succeeded.
 */
#include "forms/transfers.h"

#include <memory>

#include "forms/dlg_create_template.h"
#include "forms/dlg_read_ft50.h"
#include "forms/dlg_write_done.h"
#include "forms/dlg_write_ft50.h"

int ReadFT50(CloneHost& host, CloneEnv& env, FT50DATA* image) {
  DlgReadFT50 dlg(env.port, env.clock, image);
  return RunTransferDialog(host, dlg, DialogKind::ReadFT50);
}

int WriteFT50(CloneHost& host, CloneEnv& env, const FT50DATA* image) {
  std::unique_ptr<FT50DATA> copy(new FT50DATA(*image));
  DlgWriteFT50 dlg(env, host, copy.get());
  if (!RunTransferDialog(host, dlg, DialogKind::WriteFT50)) return 0;
  DlgWriteFT50Done done;
  host.RunDialog(done, DialogKind::WriteFT50Done);
  return 1;
}

int CreateTemplate(CloneHost& host, CloneEnv& env, FT50DATA* image) {
  if (!ReadFT50(host, env, image)) return 0;
  DlgCreateTemplate dlg(env, host);
  // Zero means failure from RunTransferDialog, but here it is the result that stores the template
  // path. The return stays 1 either way, as the read succeeded.
  if (host.RunDialog(dlg, DialogKind::CreateTemplate) == 0) env.profile.Set(pszIniTemplateFile, env.settings.pszTemplateFile);
  return 1;
}
