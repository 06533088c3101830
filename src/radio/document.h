// The one open document and its working copy.  Every editor, load and
// transfer works on EdDoc and touches Doc only when it succeeds.
#pragma once

#include <string>

#include "ft50.h"

constexpr const char* NEW_DOC_NAME = "NONAME.RDF";

struct DocState {
  FT50DATAFILE Doc{};
  FT50DATAFILE EdDoc{};
  int bDocDirty = 0;        // 1 = Doc has changes not yet saved
  int bDocNeedSaveAs = 1;   // 1 = no file yet, Save asks for a name
  // Counted up each time Doc becomes another document (new, opened,
  // received), so the undo history knows to start again.
  unsigned docGeneration = 0;
  std::string pszDocName;   // file name without folder, shown in the title
  std::string pszDocPath;   // full path used by Save
  // The path and name last chosen in an Open or Save As dialog of this run.
  std::string fileDlgPath;
  std::string fileDlgName;
};
