#include "engine/MediaMeta.h"

#include "engine/LibVlc.h"
#include "engine/VlcMedia.h"
#include "platform/FileSystem.h"

namespace lumora {

bool ReadFileMeta(const std::string& file, TMediaMetaEx& meta) {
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
  TLibVlc libVlc;
  TVlcMedia media(libVlc, file);
  media.Parse();
  return media.IsParsed() && media.WriteMeta(meta, all);
}

}  // namespace lumora
