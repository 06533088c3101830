// Runs a fuzz target's entry point over saved inputs without the fuzzer, so
// every seed and every input that ever failed is tried again by the normal
// test suite, with any compiler.  Arguments are files or folders (every file
// in a folder, in name order; a missing folder is skipped).  A failing input
// stops the run through the target's own check or the sanitizers.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

namespace {

void RunFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::fprintf(stderr, "%s (%zu bytes)\n", path.string().c_str(), bytes.size());
  // A copy in a block of exactly the input's size, as the fuzzer passes it.
  std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  data.shrink_to_fit();
  static std::uint8_t none = 0;
  LLVMFuzzerTestOneInput(data.empty() ? &none : data.data(), data.size());
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 0;
  for (int i = 1; i < argc; ++i) {
    const fs::path arg = argv[i];
    std::error_code ec;
    if (fs::is_directory(arg, ec)) {
      std::vector<fs::path> files;
      for (const auto& e : fs::directory_iterator(arg))
        if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const fs::path& f : files) {
        RunFile(f);
        ++runs;
      }
    } else if (fs::is_regular_file(arg, ec)) {
      RunFile(arg);
      ++runs;
    }
  }
  std::fprintf(stderr, "%d inputs replayed\n", runs);
  // A target without a single input would test nothing.
  return runs > 0 ? 0 : 1;
}
