// The open-file dialog's texts, the same on every system (tested natively).
#include "platform/FileDialogText.h"

#include <algorithm>

namespace lumora::platform {

std::string DialogFilterText(std::string_view filter) {
  if (filter.empty()) return {};
  std::string text(filter);
  std::replace(text.begin(), text.end(), '|', '\0');
  text.push_back('\0');  // with c_str()'s terminator, the double zero that ends the list
  return text;
}

std::size_t FileBufferCapacity(bool multiSelect) {
  return multiSelect ? kMultiSelectFileCapacity : kSingleFileCapacity;
}

std::vector<char> MakeFileBuffer(std::string_view fileName, bool multiSelect) {
  const std::size_t capacity = FileBufferCapacity(multiSelect);
  std::vector<char> buffer(capacity + 2, '\0');
  std::copy_n(fileName.begin(), std::min(fileName.size(), capacity), buffer.begin());
  return buffer;
}

namespace {

// Reads entries ended by `separator` or by a zero byte (which also ends the list)
// out of a bounded buffer, the way the dialog wrote them.
class EntryReader {
 public:
  EntryReader(const char* buffer, std::size_t size, char separator)
      : next_(buffer), end_(buffer + size), separator_(separator) {}

  std::string Next() {
    const char* start = next_;
    while (next_ != end_ && *next_ != '\0' && *next_ != separator_) ++next_;
    std::string entry(start, next_);
    if (next_ != end_ && *next_ == separator_) ++next_;
    return entry;
  }

 private:
  const char* next_;
  const char* end_;
  char separator_;
};

bool IsRootedOrDrivePath(const std::string& name) {
  if (name[0] == '\\') return true;
  return name.size() > 3 && name[1] == ':' && name[2] == '\\';
}

}  // namespace

std::vector<std::string> SelectedFiles(const char* buffer, std::size_t size, bool multiSelect, char separator) {
  if (!multiSelect) {
    std::string name = EntryReader(buffer, size, '\0').Next();
    if (name.empty()) return {};
    return {name};
  }
  EntryReader reader(buffer, size, separator);
  std::string folder = reader.Next();
  std::string name = reader.Next();
  if (name.empty()) {
    if (folder.empty()) return {};
    return {folder};
  }
  if (folder.empty() || folder.back() != '\\') folder += '\\';
  std::vector<std::string> files;
  for (; !name.empty(); name = reader.Next()) {
    files.push_back(IsRootedOrDrivePath(name) ? name : folder + name);
  }
  return files;
}

std::size_t OpenFileStructSize(int platform, int major, int minor) {
  constexpr int kWindowsNt = 2;
  constexpr int kWindows9x = 1;
  const bool newer = (platform == kWindowsNt && major >= 5) ||
                     (platform == kWindows9x && (major > 4 || (major == 4 && minor >= 90)));
  return newer ? 88 : 76;
}

}  // namespace lumora::platform
