// What Wine spends on the kinds of window the settings form is made of:
// prints the milliseconds to create ten hidden top-level windows (the kind a
// drop-down combo box makes for its list), ten child windows, and the
// settings form from the program's resources, each the fastest of five
// tries.  The start-up measurement prints these beside its figures, because
// they tell where a start's time goes under Wine.
//   windowcost.exe   (prints three lines, "popups 12.3" and so on)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double NowMs() {
  LARGE_INTEGER frequency, counter;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&counter);
  return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The fastest of five runs of make, each followed by undo.
double Fastest(const std::function<void()>& make, const std::function<void()>& undo) {
  double best = 1e9;
  for (int k = 0; k < 5; ++k) {
    const double t0 = NowMs();
    make();
    best = std::min(best, NowMs() - t0);
    undo();
  }
  return best;
}

INT_PTR CALLBACK FormProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  HWND owner = CreateWindowExW(0, L"STATIC", L"Window Cost", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr,
                               nullptr, instance, nullptr);
  if (!owner) return 1;
  HWND made[10] = {};
  auto destroy = [&made] {
    for (HWND& w : made) {
      DestroyWindow(w);
      w = nullptr;
    }
  };
  const double popups = Fastest(
      [&] {
        for (HWND& w : made)
          w = CreateWindowExW(WS_EX_TOOLWINDOW, L"LISTBOX", nullptr, WS_POPUP | WS_BORDER, 0, 0, 100, 100, owner,
                              nullptr, instance, nullptr);
      },
      destroy);
  const double children = Fastest(
      [&] {
        for (HWND& w : made)
          w = CreateWindowExW(0, L"LISTBOX", nullptr, WS_CHILD | WS_BORDER, 0, 0, 100, 100, owner, nullptr,
                              instance, nullptr);
      },
      destroy);
  HWND form = nullptr;
  const double settings = Fastest([&] { form = CreateDialogParamW(instance, L"DLGMAIN", owner, FormProc, 0); },
                                  [&] { DestroyWindow(form); });
  std::printf("popups %.1f\nchildren %.1f\nform %.1f\n", popups, children, settings);
  DestroyWindow(owner);
  return form ? 0 : 1;
}
