// The texts the Windows open-file dialog reads and writes, built and taken apart
// without Windows: the filter list, the file buffer and the list of chosen files.
// Pure functions; any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::platform {

// "Text|*.txt|All|*.*" as the dialog reads it: every "|" a zero byte, and a
// second zero after the last one (the string's own terminator is the first).
// An empty filter stays empty: the dialog then gets no filter at all.
std::string DialogFilterText(std::string_view filter);

// How many characters the file buffer offers the dialog: room for many names
// with multi-selection, one path otherwise.
constexpr std::size_t kMultiSelectFileCapacity = 65519;
constexpr std::size_t kSingleFileCapacity = 260;
std::size_t FileBufferCapacity(bool multiSelect);

// The zero-filled file buffer, two bytes longer than its capacity, preloaded with
// as much of `fileName` as the capacity holds.
std::vector<char> MakeFileBuffer(std::string_view fileName, bool multiSelect);

// The chosen files in a buffer the dialog filled. A single-selection buffer holds
// one name up to its zero. A multi-selection buffer holds the folder followed by
// names, each ended by `separator` (a zero byte in the explorer-style dialog, a
// blank in the old style); a lone entry is a full path on its own. Names that are
// rooted ("\x") or drive paths ("C:\x") are kept as they are, others are put
// into the folder. Never reads past `size` bytes; empty when the buffer is.
std::vector<std::string> SelectedFiles(const char* buffer, std::size_t size, bool multiSelect,
                                       char separator = '\0');

// The size the dialog's structure announces: the newer 88-byte layout (with the
// extended flags) on Windows NT 5.0 and later and on Windows Me (platform 1,
// version 4.90), the older 76-byte layout before them. `platform` is 2 for NT
// and 1 for the Windows 9x family.
std::size_t OpenFileStructSize(int platform, int major, int minor);

}  // namespace lumora::platform
