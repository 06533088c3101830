// A form for every dialog kind, each over a small document, so a test can
// build and open every dialog the program has.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "forms/transfer_rig.h"
#include "ui/dialog_kind.h"
#include "ui/form.h"
#include "forms/dlg_about.h"
#include "forms/dlg_main.h"
#include "forms/dlg_review_write.h"
#include "forms/dlg_auto_dial.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_find_memory.h"
#include "forms/dlg_import_channels.h"
#include "forms/dlg_sort_memory.h"
#include "forms/dlg_list_memory.h"
#include "forms/dlg_page_codes.h"
#include "forms/dlg_page_options.h"
#include "forms/dlg_merge_mem.h"
#include "forms/dlg_setup_port.h"
#include "forms/print.h"


// Makes any of the program's dialogs from its kind, over data that one Forms object holds. A test
// walks kEveryDialog and passes each kind to Forms::Make, which picks the form's class and hands
// it the members it needs. The list and the switch in Make name the same kinds, so a new dialog
// has to go into both: left out of the list it is not visited, left out of the switch it comes
// back as null. Forms made from one Forms object are given the same members, such as doc and rig.
const DialogKind kEveryDialog[] = {DialogKind::About,     DialogKind::SetupPort,     DialogKind::ReadFT50,
                                   DialogKind::WriteFT50, DialogKind::WriteFT50Done, DialogKind::CreateTemplate,
                                   DialogKind::PageOptions, DialogKind::PageCodes, DialogKind::AutoDial,
                                   DialogKind::ReviewWrite, DialogKind::ListMemory, DialogKind::EditMemory,
                                   DialogKind::ImportChannels, DialogKind::SortMemory, DialogKind::FindMemory,
                                   DialogKind::MergeMem, DialogKind::Printing};

// Must outlive the forms made from it: the read and write dialogs, for example, receive the
// address of image.
struct Forms {
  CloneRig rig;
  FT50DATA image{};
  short comPort = 1;
  FT50DATAFILE doc{};
  int starPound = 1;
  int dirty = 0;
  MergeSource source;
  MergeSettings mergeSettings;
  PrintJob job;
  std::array<std::string, PORT_ITEMS> labels = BuildPortList({}, 0, "").label;
  DocState ds;
  ChannelDefaults defaults;
  CsvImport import;
  MemSortKey sortKey = MemSortKey::RxFreq;
  std::string findText;
  // Gives the caller a new form on every call. The switch has no default, so a compiler that warns
  // about unhandled enumerators can point to a kind without a case.
  std::unique_ptr<Form> Make(DialogKind kind) {
    switch (kind) {
      case DialogKind::About: return std::make_unique<DlgAbout>();
      case DialogKind::SetupPort: return std::make_unique<DlgSetupPort>(comPort, labels);
      case DialogKind::ReadFT50: return std::make_unique<DlgReadFT50>(rig.port, rig.clock, &image);
      case DialogKind::WriteFT50: return std::make_unique<DlgWriteFT50>(rig.env, rig.host, &image);
      case DialogKind::WriteFT50Done: return std::make_unique<DlgWriteFT50Done>();
      case DialogKind::CreateTemplate: return std::make_unique<DlgCreateTemplate>(rig.env, rig.host);
      case DialogKind::PageOptions: return std::make_unique<DlgPageOptions>(doc);
      case DialogKind::PageCodes: return std::make_unique<DlgPageCodes>(doc);
      case DialogKind::AutoDial: return std::make_unique<DlgAutoDial>(doc, starPound);
      case DialogKind::ReviewWrite:
        // The texts as the program makes them, in the language in use.
        return std::make_unique<DlgReviewWrite>(WithName(Tr(DlgReviewWrite::kCompared), "radio.rdf"),
                                                std::vector<std::string>{"line"});
      case DialogKind::ListMemory: return std::make_unique<DlgListMemory>(ds, defaults);
      case DialogKind::EditMemory: return std::make_unique<DlgEditMemory>(ds, defaults, 0);
      case DialogKind::ImportChannels: return std::make_unique<DlgImportChannels>(import, doc);
      // Translated first and filled afterwards, so the number lands where the language in use puts
      // its %s; in English this reads "Channels 1 to 100".
      case DialogKind::SortMemory: return std::make_unique<DlgSortMemory>(Fill(Tr("Channels 1 to %s"), {"100"}), sortKey);
      case DialogKind::FindMemory: return std::make_unique<DlgFindMemory>(findText);
      case DialogKind::MergeMem:
        return std::make_unique<DlgMergeMem>(doc, dirty, source, mergeSettings, rig.host);
      case DialogKind::Printing: return std::make_unique<PrintingForm>(job, "x.rdf");
    }
    // Reached only by a value without a case above.
    return nullptr;
  }
};

