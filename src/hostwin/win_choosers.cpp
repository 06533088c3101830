// The file choosers and the message boxes, owned by the window in front.
#include "hostwin/win_app.h"

#include <commdlg.h>

#include <algorithm>

#include "hoststd/win_folders.h"
#include "hostwin/win_lazy.h"
#include "hostwin/win_text.h"
#include "radio/catalog.h"

// Returns false when the user cancels, when the system call fails or cannot be found, and when the
// path comes back empty; in the first three cases choice keeps what it held.
bool WinApp::ChooseFile(const FileDialogSpec& request, FileChoice& choice, bool save, HWND owner) {
  // Pairs of text and pattern, each closed by a zero, with one more zero ending the list:
  // "Text\0*.txt\0\0". The zeros are appended as single characters because a string literal would
  // stop at its first one.
  std::wstring filter;
  for (const FileFilter& f : request.filters) {
    filter += WidenText(Tr(f.text));
    filter += L'\0';
    filter += WidenText(f.pattern);
    filter += L'\0';
  }
  filter += L'\0';
  std::wstring file(32768, L'\0');
  const std::wstring initial = WidenPath(request.initialName);
  // Copies one character less than the buffer holds at most, so a zero still ends the name.
  initial.copy(file.data(), std::min(initial.size(), file.size() - 1));
  std::string start = request.startDir;
  // A start folder that is empty or no longer there gives way to the fallback data folder.
  if (start.empty() || GetFileAttributesW(WidenPath(start).c_str()) == INVALID_FILE_ATTRIBUTES) {
    start = HostFallbackDataDir();
  }
  const std::wstring startW = WidenPath(start);
  const std::wstring title = WidenText(Tr(request.title));
  const std::wstring ext = WidenText(request.defaultExt);

  // The structure only points into the local strings above, so they must stay alive and unchanged
  // until the call returns.
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = request.filters.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = startW.empty() ? nullptr : startW.c_str();
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (request.mustExist) ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (request.confirmOverwrite) ofn.Flags |= OFN_OVERWRITEPROMPT;
  if (save) ofn.Flags |= OFN_PATHMUSTEXIST;
  auto* choose = save ? LazyFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW")
                      : LazyFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
  const BOOL ok = choose ? choose(&ofn) : FALSE;
  if (!ok) return false;
  // Cuts the buffer at its first zero; a plain copy would keep all 32768 characters.
  const std::wstring path(file.c_str());
  choice.path = NarrowPath(path);
  // For "C:\data\a.txt" the offset is 8, which gives "a.txt". An offset past the end would make
  // substr throw, so the whole path is taken then.
  choice.name = NarrowPath(path.substr(ofn.nFileOffset < path.size() ? ofn.nFileOffset : 0));
  return !choice.path.empty();
}

bool WinApp::ChooseOpenFile(const FileDialogSpec& request, FileChoice& choice) {
  return ChooseFile(request, choice, false, Owner());
}

bool WinApp::ChooseSaveFile(const FileDialogSpec& request, FileChoice& choice) {
  return ChooseFile(request, choice, true, Owner());
}
// ---------------------------------------------------------------- boxes, dialogs, printing

MsgAnswer WinApp::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons) {
  return ShowWinMessage(Owner(), text, caption, icon, buttons);
}

int WinApp::RunDialog(Form& form, DialogKind kind) { return RunWinDialog(services_, Owner(), form, kind); }

bool WinApp::ChooseTemplateFile(const FileChooserRequest& request, std::string& path) {
  const FileDialogSpec dialog = ChooserDialogSpec(request);
  FileChoice choice;
  // Owned by the dialog on screen (the write dialog).
  HWND active = GetActiveWindow();
  // GetActiveWindow is null when this thread has no active window; Owner() steps in. On cancel,
  // path stays as the caller set it.
  if (!ChooseFile(dialog, choice, false, active ? active : Owner())) return false;
  path = choice.path;
  return true;
}
