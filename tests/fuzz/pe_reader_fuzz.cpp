// Feeds the input, as the content of a file, to PeImageBits, the check the
// loader makes of libvlc's bitness before loading it. The file is always
// readable, so the answer must be 32, 64 or 0 (not a PE image of either kind),
// and 32 or 64 only where the DOS header's e_lfanew points at "PE\0\0" inside
// the file.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/fuzz/FuzzCheck.h"
#include "vlc/VlcLoader.h"

namespace {

// One file per process, rewritten for every input and removed at exit.
class InputFile {
 public:
  InputFile() : path_("/tmp/lumora-pe-fuzz-" + std::to_string(getpid()) + ".dll") {}
  ~InputFile() { std::remove(path_.c_str()); }
  const std::string& Write(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    LUMORA_FUZZ_CHECK(file != nullptr);
    LUMORA_FUZZ_CHECK(std::fwrite(data, 1, size, file) == size);
    LUMORA_FUZZ_CHECK(std::fclose(file) == 0);
    return path_;
  }

 private:
  std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static InputFile file;
  const int bits = lumora::vlc::PeImageBits(file.Write(data, size));
  LUMORA_FUZZ_CHECK(bits == 32 || bits == 64 || bits == 0);
  if (bits != 0) {
    LUMORA_FUZZ_CHECK(size >= 64 && data[0] == 'M' && data[1] == 'Z');
    const std::uint64_t offset = data[0x3C] | data[0x3D] << 8 | data[0x3E] << 16 | std::uint64_t{data[0x3F]} << 24;
    LUMORA_FUZZ_CHECK(offset + 6 <= size);
    LUMORA_FUZZ_CHECK(data[offset] == 'P' && data[offset + 1] == 'E' && data[offset + 2] == 0 && data[offset + 3] == 0);
  }
  return 0;
}
