#include "forms/transfers.h"

#include <memory>

#include "clone/clone_read.h"
#include "clone/clone_write.h"
#include "forms/dlg_create_template.h"
#include "forms/dlg_write_done.h"

int WriteFT50(CloneHost& host, CloneEnv& env, const FT50DATA* image) {
  std::unique_ptr<FT50DATA> copy(new FT50DATA(*image));
  DlgWriteFT50 dlg(env, host, copy.get());
  const int result = host.RunDialog(dlg, DialogKind::WriteFT50);
  dlg.Bar().PcBarClose();
  if (result != 0 || dlg.Result() != 0) return 0;
  DlgWriteFT50Done done;
  host.RunDialog(done, DialogKind::WriteFT50Done);
  return 1;
}

int CreateTemplate(CloneHost& host, CloneEnv& env, FT50DATA* image) {
  DlgReadFT50 read(env.port, env.clock, image);
  const int result = host.RunDialog(read, DialogKind::ReadFT50);
  read.Bar().PcBarClose();
  if (result != 0 || read.Result() != 0) return 0;
  DlgCreateTemplate dlg(env, host);
  if (host.RunDialog(dlg, DialogKind::CreateTemplate) == 0) env.profile.Set(pszIniTemplateFile, env.settings.pszTemplateFile);
  return 1;
}
