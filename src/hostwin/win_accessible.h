// What a screen reader is told about a control that its window cannot tell
// by itself: the lines of a list read by their fields, a check box without
// text, the owner-drawn progress bar.  Given through oleacc's dynamic
// annotation, so the standard accessible object of the control answers with
// it; properties are set per window and per child (0 is the control itself,
// n the n-th line of a list).
#pragma once

#include "hostwin/win32.h"

#include <map>
#include <string>
#include <utility>

enum class WinAccProp { Name, Description, Value, Role };

class WinAnnotations {
 public:
  WinAnnotations() = default;
  ~WinAnnotations() { ClearAll(); }
  WinAnnotations(const WinAnnotations&) = delete;
  WinAnnotations& operator=(const WinAnnotations&) = delete;

  // True when the annotation service took it (a system whose service only
  // pretends, as Wine's does, refuses it: the text is still kept as asked).
  bool SetText(HWND window, long child, WinAccProp prop, const std::wstring& text);
  bool SetRole(HWND window, long child, long role);
  // Takes back every property given to the child.
  void Clear(HWND window, long child);
  // Takes back everything given through this set (before its windows go).
  void ClearAll();

  // What this set asked the service to tell of the child ("" for none; a
  // role as its number).
  std::wstring Asked(HWND window, long child, WinAccProp prop) const;

 private:
  std::map<std::pair<HWND, long>, std::map<WinAccProp, std::wstring>> asked_;
};

// Whether the system has the annotation service (it is made on first use).
bool WinAnnotationsAvailable();
