/*
 * Sorts a window into a control kind by its class name first, then by the type bits of its style,
 * whose meaning depends on the class. The kind predicates work on that result, so callers find the
 * kind once and pass it on. Nothing is cached; each call asks the window again.
 */
#include "hostwin/win_control_kind.h"

std::wstring ClassOf(HWND w) {
  wchar_t name[64] = {};
  // If this fails, the zeroed buffer gives an empty name, which ControlKindOf turns into Other.
  GetClassNameW(w, name, 63);
  return name;
}

bool IsClass(const std::wstring& name, const wchar_t* wanted) { return lstrcmpiW(name.c_str(), wanted) == 0; }

std::wstring WindowText(HWND w) {
  const int n = GetWindowTextLengthW(w);
  // One extra place for the terminator: a text of 4 needs 5, and the resize below cuts it back to
  // the 4 copied.
  std::wstring out(static_cast<size_t>(n > 0 ? n : 0) + 1, L'\0');
  const int got = GetWindowTextW(w, out.data(), n + 1);
  out.resize(static_cast<size_t>(got > 0 ? got : 0));
  return out;
}

bool IsCombo(WinControlKind k) { return k == WinControlKind::DropList || k == WinControlKind::EditCombo; }
bool IsList(WinControlKind k) { return IsCombo(k) || k == WinControlKind::ListBox; }
bool IsMultiList(HWND c, WinControlKind k) {
  // The kind is tested first because these style bits mean something else on other classes.
  return k == WinControlKind::ListBox && (GetWindowLongW(c, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
}

WinControlKind ControlKindOf(HWND c) {
  if (!c) return WinControlKind::Missing;
  const std::wstring cls = ClassOf(c);
  const LONG style = static_cast<LONG>(GetWindowLongPtrW(c, GWL_STYLE));
  if (IsClass(cls, L"Edit")) return WinControlKind::Edit;
  if (IsClass(cls, L"ListBox")) return WinControlKind::ListBox;
  if (IsClass(cls, L"ComboBox")) {
    // The low two bits are a number, not flags: simple is 1, drop-down 2, list 3, so 1 and 2 both
    // give EditCombo.
    return (style & 3) == CBS_DROPDOWNLIST ? WinControlKind::DropList : WinControlKind::EditCombo;
  }
  if (IsClass(cls, L"Static")) {
    return (style & SS_TYPEMASK) == SS_OWNERDRAW ? WinControlKind::OwnerDraw : WinControlKind::Static;
  }
  if (IsClass(cls, L"Button")) {
    switch (style & BS_TYPEMASK) {
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON:
        return WinControlKind::PushButton;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
        return WinControlKind::Check;
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        return WinControlKind::Radio;
      case BS_GROUPBOX:
        return WinControlKind::Group;
      case BS_OWNERDRAW:
        return WinControlKind::OwnerDraw;
      default:
        return WinControlKind::PushButton;
    }
  }
  return WinControlKind::Other;
}
