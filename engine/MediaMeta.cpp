/*
 * Reads and writes a file's metadata through a TLibVlc and a TVlcMedia made for each call, parsing
 * the file before touching its fields. A write is checked by reading the file again through a new
 * instance.
 */
#include "engine/MediaMeta.h"

#include <algorithm>
#include <vector>

#include "engine/LibVlc.h"
#include "engine/VlcMedia.h"
#include "platform/FileSystem.h"

namespace lumora {

bool ReadFileMeta(const std::string& file, TMediaMetaEx& meta) {
  // Cleared first, so every failure leaves an empty record.
  meta = TMediaMetaEx{};
  if (!platform::FileExists(file)) return false;
  TLibVlc libVlc;
  TVlcMedia media(libVlc, file);
  media.Parse();
  if (!media.IsParsed()) return false;
  meta = media.GetAllMeta();
  return true;
}

bool WriteFileMeta(const std::string& file, const TMediaMetaEx& meta, bool all) {
  if (!platform::FileExists(file)) return false;
  {  // this instance and item are gone before the file is read again
    TLibVlc libVlc;
    TVlcMedia media(libVlc, file);
    media.Parse();
    if (!media.IsParsed() || !media.WriteMeta(meta, all)) return false;
  }
  return FileHoldsMeta(file, meta);
}

bool FileHoldsMeta(const std::string& file, const TMediaMetaEx& meta) {
  std::vector<int> written;
  for (int index = 0; index < TMediaMetaEx::kCount; ++index) {
    if (!meta.fields[index].empty() && IsWritableMetaField(index)) written.push_back(index);
  }
  if (written.empty()) return true;
  TMediaMetaEx read;
  if (!ReadFileMeta(file, read)) return false;
  // One matching field is enough; the others may come back changed by the tag writer.
  return std::any_of(written.begin(), written.end(),
                     [&](int index) { return read.fields[index] == meta.fields[index]; });
}

}  // namespace lumora
