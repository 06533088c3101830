/*
 * Sorts the command line's words into settings, a notice and the words passed on; a later option
 * overrides an earlier one of its kind.
 */
#include "hostwin/win_options.h"

#include <cstring>

namespace {

bool TakeValue(const std::string& word, const char* name, std::string& value) {
  const size_t n = std::strlen(name);
  // For "--port", "--port=COM3" gives "COM3", while "--portable" fails because word[6] is not '='.
  if (word.compare(0, n, name) != 0 || word.size() <= n || word[n] != '=') return false;
  value = word.substr(n + 1);
  return true;
}

}  // namespace

WinOptions ParseWinOptions(const std::vector<std::string>& words) {
  WinOptions o;
  for (const std::string& w : words) {
    std::string value;
    if (w == "--help" || w == "/?") {
      o.notice = kWinUsage;
      o.exit = true;
      return o;
    }
    if (TakeValue(w, "--port", value)) {
      o.portOverride = value;
    } else if (TakeValue(w, "--profile", value)) {
      o.profilePath = value;
    } else if (w == "--sim" || w == "--simulated-radio") {
      o.notice = kWinNoSimulator;
    }
    o.args.push_back(w);
  }
  return o;
}
