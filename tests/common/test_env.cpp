// Where the tests find the built programs and the sources, unless the
// environment says otherwise: QUORLIN_BIN and QUORLIN_SOURCE, set before any
// test runs.
#include <cstdlib>

namespace {

const int kSet = [] {
  setenv("QUORLIN_BIN", QUORLIN_TEST_BIN, 0);
  setenv("QUORLIN_SOURCE", QUORLIN_TEST_SOURCE, 0);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  return 0;
}();

}  // namespace
