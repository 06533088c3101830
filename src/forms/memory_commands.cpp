// The Memory menu: the channel list and the ten VFO and home records.
#include "forms/channel_editors.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_list_memory.h"
#include "forms/menu.h"

namespace {

using Entry = int (ChannelEditors::*)();

struct MemoryCommand {
  int id;
  Entry run;
};

constexpr MemoryCommand kMemoryCommands[] = {
    {CM_MEMVIEW, &ChannelEditors::EditMemories},
    {CM_VFOA144, &ChannelEditors::EditVfoA144},
    {CM_VFOA300, &ChannelEditors::EditVfoA300},
    {CM_VFOA430, &ChannelEditors::EditVfoA430},
    {CM_VFOA800, &ChannelEditors::EditVfoA800},
    {CM_VFOB144, &ChannelEditors::EditVfoB144},
    {CM_VFOB300, &ChannelEditors::EditVfoB300},
    {CM_VFOB430, &ChannelEditors::EditVfoB430},
    {CM_VFOB800, &ChannelEditors::EditVfoB800},
    {CM_HOMEVHF, &ChannelEditors::EditVHFCallChannel},
    {CM_HOMEUHF, &ChannelEditors::EditUHFCallChannel},
};

}  // namespace

bool ChannelEditors::CmMemory(int id) {
  // The ids are tried in table order. The editor's result is dropped, so true means only that the
  // id belongs to this menu, even when the user cancelled.
  for (const MemoryCommand& c : kMemoryCommands) {
    if (c.id == id) {
      (this->*c.run)();
      return true;
    }
  }
  return false;
}

int ChannelEditors::EditMemories() {
  // Unlike EditVfos, nothing is copied or compared here; the dialog gets the whole document state.
  DlgListMemory list(doc_, channelDefaults_, clipboard_);
  return host_.RunDialog(list, DialogKind::ListMemory);
}

int ChannelEditors::EditVfos(int selector) {
  doc_.EdDoc = doc_.Doc;
  DlgEditMemory editor(doc_, channelDefaults_, selector);
  const int result = host_.RunDialog(editor, DialogKind::EditMemory);
  // A negative result leaves Doc and its changed flag alone; the edits stay behind in EdDoc, which
  // the next call overwrites.
  if (result < 0) return result;
  // Accepting without a change returns 0 and does not mark the document changed.
  if (doc_.EdDoc == doc_.Doc) return 0;
  doc_.Doc = doc_.EdDoc;
  doc_.bDocDirty = 1;
  return 1;
}
