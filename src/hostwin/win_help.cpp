// Help in the user's web browser, at the topic's anchor of the HTML help.
#include "hostwin/win_app.h"

#include <shellapi.h>

#include "hostwin/win_text.h"
#include "radio/catalog.h"

std::wstring HelpFileUrl(const std::wstring& path, const std::string& anchor) {
  std::wstring url = L"file:///";
  for (wchar_t c : path) {
    if (c == L'\\') {
      url += L'/';
    } else if (c == L' ' || c == L'#' || c == L'%' || c == L'?') {
      wchar_t hex[4];
      wsprintfW(hex, L"%%%02X", static_cast<unsigned>(c));
      url += hex;
    } else {
      url += c;
    }
  }
  if (!anchor.empty()) url += L"#" + WidenText(anchor);
  return url;
}
// ---------------------------------------------------------------- help

void WinApp::OpenHelpAnchor(const std::string& helpFile, const std::string& anchor) {
  // The help document is HTML under the help file's name; a browser is
  // given it under its ".html" name beside it, where the package puts one,
  // so it shows the page instead of offering to save it.  Never the
  // ".hlp" association: it names a viewer current Windows no longer has.
  std::wstring path = WidenPath(helpFile);
  const size_t dot = path.find_last_of(L'.');
  const size_t sep = path.find_last_of(L"\\/");
  std::wstring html = (dot != std::wstring::npos && (sep == std::wstring::npos || dot > sep)) ? path.substr(0, dot)
                                                                                               : path;
  html += L".html";
  if (GetFileAttributesW(html.c_str()) != INVALID_FILE_ATTRIBUTES) path = html;
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    ShowMessage(kMsgHelpFileUnreadable + NarrowPath(path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  const std::wstring url = HelpFileUrl(path, anchor);
  // The browser of the ".html" association, given the page's URL with its
  // topic, so the page opens at the topic.
  wchar_t browser[MAX_PATH] = {};
  const std::wstring probe = html;
  const auto found = reinterpret_cast<INT_PTR>(FindExecutableW(probe.c_str(), nullptr, browser));
  INT_PTR opened = 0;
  if (found > 32 && browser[0]) {
    const std::wstring quoted = L"\"" + url + L"\"";
    opened = reinterpret_cast<INT_PTR>(ShellExecuteW(Owner(), L"open", browser, quoted.c_str(), nullptr, SW_SHOWNORMAL));
  }
  if (opened <= 32) {
    opened = reinterpret_cast<INT_PTR>(ShellExecuteW(Owner(), L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  }
  if (opened <= 32) {
    // TRANSLATORS: %s is the help file's path.
    ShowMessage(Fill(Tr("No web browser could be started to show the help file:\n%s"), {NarrowPath(path)}),
                MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  }
}

void WinApp::HelpContext(const std::string& helpFile, int context) {
  OpenHelpAnchor(helpFile, "ctx-" + std::to_string(context));
}

void WinApp::HelpContents(const std::string& helpFile) { OpenHelpAnchor(helpFile, "contents"); }

void WinApp::HelpSearch(const std::string& helpFile) { OpenHelpAnchor(helpFile, "search"); }

void WinApp::HelpHowToUse() { OpenHelpAnchor(program_->app.helpFile(), "howto"); }
