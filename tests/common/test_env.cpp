// Where the tests find the built programs and the sources, unless the
// environment says otherwise: QUORLIN_BIN and QUORLIN_SOURCE, set before any
// test runs.
#include <cstdlib>

namespace {

void SetDefault(const char* name, const char* value) {
#ifdef _WIN32
  if (std::getenv(name) == nullptr) _putenv_s(name, value);
#else
  setenv(name, value, 0);
#endif
}

const int kSet = [] {
  SetDefault("QUORLIN_BIN", QUORLIN_TEST_BIN);
  SetDefault("QUORLIN_SOURCE", QUORLIN_TEST_SOURCE);
  SetDefault("QT_QPA_PLATFORM", "offscreen");
  return 0;
}();

}  // namespace
