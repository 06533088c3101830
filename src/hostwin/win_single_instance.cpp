// One copy of the program per profile: a second start hands its folder and
// command line to the first copy's main window and comes to nothing itself.
#include "hostwin/win_app.h"

#include <functional>

#include "hostwin/win_text.h"

bool WinApp::BringRunningInstanceForward() {
  // One copy per profile: a named mutex tells whether another runs, its
  // window takes this start's command line and comes to the front.
  const std::wstring name = L"Local\\Quorlin-" + std::to_wstring(std::hash<std::string>{}(options_.instanceKey));
  instanceMutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
  if (!instanceMutex_ || GetLastError() != ERROR_ALREADY_EXISTS) return false;
  HWND other = nullptr;
  // The first copy may still be making its window.
  for (int i = 0; i < 100 && !other; ++i) {
    other = FindWindowW(kMainClass, nullptr);
    if (!other) Sleep(50);
  }
  if (!other) return true;
  std::wstring data = WidenPath(CurrentDirectory());
  for (const std::string& a : options_.args) data += L'\n' + WidenPath(a);
  COPYDATASTRUCT cds{};
  cds.dwData = 0x51524C4E;  // "QRLN"
  cds.cbData = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  cds.lpData = data.data();
  DWORD_PTR result = 0;
  SendMessageTimeoutW(other, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_ABORTIFHUNG, 5000, &result);
  HWND popup = GetLastActivePopup(other);
  if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
  SetForegroundWindow(other);
  BringWindowToTop(other);
  if (popup && popup != other) {
    SetForegroundWindow(popup);
    BringWindowToTop(popup);
  }
  return true;
}

bool WinApp::TakeHandover(HWND hwnd, const COPYDATASTRUCT* cds) {
  if (!cds || cds->dwData != 0x51524C4E || cds->cbData < sizeof(wchar_t)) return false;
  std::wstring data(static_cast<const wchar_t*>(cds->lpData), cds->cbData / sizeof(wchar_t));
  if (!data.empty() && data.back() == L'\0') data.pop_back();
  std::vector<std::string> words;
  size_t start = 0;
  for (;;) {
    const size_t end = data.find(L'\n', start);
    words.push_back(NarrowPath(data.substr(start, end == std::wstring::npos ? end : end - start)));
    if (end == std::wstring::npos) break;
    start = end + 1;
  }
  // Opened once the other copy has gone, and only while no dialog is
  // open (a file is not swapped under the user's editing).
  if (IsWindowEnabled(hwnd) && words.size() > 1 && !CmdLineFileName({words.begin() + 1, words.end()}).empty()) {
    handedDir_ = words.front();
    handedArgs_.assign(words.begin() + 1, words.end());
    PostMessageW(hwnd, WM_APP_OPENHANDED, 0, 0);
  }
  return true;
}

void WinApp::OpenHandedFile() {
  std::vector<std::string> args;
  args.swap(handedArgs_);
  if (args.empty() || !IsWindowEnabled(main_)) return;
  // A relative name is the second start's: it is found from that one's folder.
  currentDirOverride_ = handedDir_;
  program_->app.OpenHandedFile(args);
  currentDirOverride_.clear();
}
