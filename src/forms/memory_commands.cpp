// The Memory menu: the channel list and the ten VFO and home records.
#include "forms/app.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_list_memory.h"
#include "forms/menu.h"

namespace {

using Entry = int (QuorlinApp::*)();

struct MemoryCommand {
  int id;
  Entry run;
};

constexpr MemoryCommand kMemoryCommands[] = {
    {CM_MEMVIEW, &QuorlinApp::EditMemories},
    {CM_VFOA144, &QuorlinApp::EditVfoA144},
    {CM_VFOA300, &QuorlinApp::EditVfoA300},
    {CM_VFOA430, &QuorlinApp::EditVfoA430},
    {CM_VFOA800, &QuorlinApp::EditVfoA800},
    {CM_VFOB144, &QuorlinApp::EditVfoB144},
    {CM_VFOB300, &QuorlinApp::EditVfoB300},
    {CM_VFOB430, &QuorlinApp::EditVfoB430},
    {CM_VFOB800, &QuorlinApp::EditVfoB800},
    {CM_HOMEVHF, &QuorlinApp::EditVHFCallChannel},
    {CM_HOMEUHF, &QuorlinApp::EditUHFCallChannel},
};

}  // namespace

bool QuorlinApp::CmMemory(int id) {
  for (const MemoryCommand& c : kMemoryCommands) {
    if (c.id == id) {
      (this->*c.run)();
      return true;
    }
  }
  return false;
}

int QuorlinApp::EditMemories() {
  DlgListMemory list(doc_, channelDefaults_);
  return host_.RunDialog(list, DialogKind::ListMemory);
}

int QuorlinApp::EditVfos(int selector) {
  doc_.EdDoc = doc_.Doc;
  DlgEditMemory editor(doc_, channelDefaults_, selector);
  const int result = host_.RunDialog(editor, DialogKind::EditMemory);
  if (result < 0) return result;
  if (doc_.EdDoc == doc_.Doc) return 0;
  doc_.Doc = doc_.EdDoc;
  doc_.bDocDirty = 1;
  return 1;
}
