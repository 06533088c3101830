/*
 * Attaches names, descriptions, values and roles to windows or their children through the system's
 * annotation service, and remembers what was asked for. A request goes into the asked_ map first
 * and then to the service, so Asked can answer even where the service is missing or refuses. Clear
 * and ClearAll work from that map and so take back only what was given through the same object.
 */
#include "hostwin/win_accessible.h"

#include <initguid.h>
#include <objbase.h>
#include <oleacc.h>

#include "hostwin/win_lazy.h"

namespace {

// The process's annotation service, made on first use on the GUI thread.
IAccPropServices* Service() {
  // The static initializer runs once, so a failure is kept as well: Service then stays null and no
  // later call tries again.
  static IAccPropServices* service = [] {
    // The program has no other use for COM; an apartment the thread already
    // has is taken as it is.
    auto* init = LazyFunction<decltype(CoInitializeEx)>(L"ole32.dll", "CoInitializeEx");
    auto* create = LazyFunction<decltype(CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    if (!init || !create) return static_cast<IAccPropServices*>(nullptr);
    init(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices* s = nullptr;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&s)))) {
      s = nullptr;
    }
    return s;
  }();
  return service;
}

const MSAAPROPID& PropOf(WinAccProp prop) {
  switch (prop) {
    case WinAccProp::Name:
      return PROPID_ACC_NAME;
    case WinAccProp::Description:
      return PROPID_ACC_DESCRIPTION;
    case WinAccProp::Role:
      return PROPID_ACC_ROLE;
    case WinAccProp::Value:
      break;
  }
  return PROPID_ACC_VALUE;
}

}  // namespace

bool WinAnnotationsAvailable() { return Service() != nullptr; }

bool WinAnnotations::SetText(HWND window, long child, WinAccProp prop, const std::wstring& text) {
  if (!window) return false;
  asked_[{window, child}][prop] = text;
  IAccPropServices* s = Service();
  return s && SUCCEEDED(s->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child),
                                          PropOf(prop), text.c_str()));
}

bool WinAnnotations::SetRole(HWND window, long child, long role) {
  if (!window) return false;
  asked_[{window, child}][WinAccProp::Role] = std::to_wstring(role);
  IAccPropServices* s = Service();
  if (!s) return false;
  VARIANT v{};
  v.vt = VT_I4;
  v.lVal = role;
  return SUCCEEDED(
      s->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child), PROPID_ACC_ROLE, v));
}

void WinAnnotations::Clear(HWND window, long child) {
  // A child without an entry returns here, before the service is touched or made. For the others
  // all four properties are cleared, whichever of them were set.
  if (asked_.erase({window, child}) == 0) return;
  IAccPropServices* s = Service();
  if (!s) return;
  static const MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_VALUE, PROPID_ACC_ROLE};
  s->ClearHwndProps(window, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child), props,
                    static_cast<int>(std::size(props)));
}

void WinAnnotations::ClearAll() {
  while (!asked_.empty()) {
    // The key is copied, because Clear erases the entry it lives in. That erase comes before the
    // service is asked for, so the loop ends without a service too.
    const auto [window, child] = asked_.begin()->first;
    Clear(window, child);
  }
}

std::wstring WinAnnotations::Asked(HWND window, long child, WinAccProp prop) const {
  const auto it = asked_.find({window, child});
  if (it == asked_.end()) return {};
  const auto p = it->second.find(prop);
  return p == it->second.end() ? std::wstring() : p->second;
}
