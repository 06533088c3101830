// quorlin.exe: the desktop programmer for the FT-50 on Windows.
#include "hostwin/win32.h"
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "clone/clock.h"
#include "hoststd/file_profile.h"
#include "hoststd/win_args.h"
#include "hoststd/win_serial_port.h"
#include "hostwin/win_app.h"
#include "hostwin/win_options.h"
#include "hostwin/win_text.h"
#include "radio/catalog.h"
#include "forms/language.h"
#include "hoststd/win_language.h"

// Prepares what the application object needs, then returns what its Run gives as the exit code.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX icc{};
  icc.dwSize = sizeof(icc);
  icc.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
  // The common control classes have to be registered before a window uses them.
  InitCommonControlsEx(&icc);

  const WinOptions options = ParseWinOptions(WinCommandLineWords());
  std::unique_ptr<FileProfile> profile =
      options.profilePath.empty() ? std::make_unique<FileProfile>() : std::make_unique<FileProfile>(options.profilePath);
  // Comes before the first Tr, in the notice below, and needs the profile, whose path the command
  // line may give.
  StartLanguage(*profile, WindowsUiLanguage(), WindowsModuleFile());
  if (!options.notice.empty()) {
    const std::wstring text = WidenText(Tr(options.notice));
    // No main window exists yet, so the box has no owner.
    MessageBoxW(nullptr, text.c_str(), L"Quorlin", MB_OK | (options.exit ? 0 : MB_ICONINFORMATION));
    if (options.exit) return 0;
  }

  WinAppOptions app;
  app.args = options.args;
  app.portOverride = options.portOverride;
  app.instanceKey = profile->FilePath();
  app.listeningDriver = [] { return std::make_unique<WinSerialPort>(); };
  // Declared before host, as profile is, so both are destroyed only after it.
  WinSerialPort serial;
  WinApp host(instance, *profile, serial, SystemClock(), app);
  return host.Run();
}
