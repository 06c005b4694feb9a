// One libVLC media item and what is done with it: making it from a path or an
// MRL, its options (caching, deinterlacing), parsing, metadata and saving. Texts
// given and returned are 8-bit in the host's code page; towards libVLC they are
// converted to UTF-8. Without a media item (libVLC not loaded, no instance, or
// libVLC refused) every operation does nothing and answers empty text, false or 0.
//
// Main thread, or the URL worker's thread for a TVlcMedia whose owner's instance
// exists already. One thread at a time per object.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/LibVlc.h"
#include "engine/MediaMeta.h"
#include "vlc/LibVlcHeaders.h"

namespace lumora {

// The kind of source a player was last given; dvd and dvdsimple are also the
// scheme names of DVD MRLs.
enum class TVlcMrlTypes { Undefined, LocalFile, ExternalUrl, dvd, dvdsimple };

enum class TDeinterlaceFilter { deOFF, deON, deAUTO };
enum class TDeinterlaceMode {
  dmDISCARD,
  dmBLEND,
  dmMEAN,
  dmBOB,
  dmLINEAR,
  dmX,
  dmYADIF,
  dmYADIF2x,
  dmPHOSPHOR,
  dmIVTC
};

// libVLC's name of the mode: "discard", "blend", ..., "yadif2x", "phosphor", "ivtc".
std::string_view DeinterlaceModeName(TDeinterlaceMode mode);

class TVlcMedia {
 public:
  // No media item yet.
  explicit TVlcMedia(TLibVlc& owner);
  // Takes over one reference the caller holds (libvlc_media_player_get_media
  // hands out one); the destructor releases it. `handle` may be null.
  TVlcMedia(TLibVlc& owner, libvlc_media_t* handle);
  // NewPath when `mrl` names an existing file, else NewLocation.
  TVlcMedia(TLibVlc& owner, const std::string& mrl);
  ~TVlcMedia();
  TVlcMedia(const TVlcMedia&) = delete;
  TVlcMedia& operator=(const TVlcMedia&) = delete;

  // Make the item on the owner's instance (creating it if need be), releasing the
  // item held before. Nothing when there is no instance.
  void NewLocation(const std::string& mrl);
  void NewPath(const std::string& path);

  void AddOption(const std::string& option);
  // "deinterlace=0", "=1" or "=-1" for off, on and automatic.
  void SetDeinterlace(TDeinterlaceFilter filter);
  // "deinterlace-mode=" and the mode's name.
  void SetDeinterlaceMode(TDeinterlaceMode mode);

  std::string Mrl() const;
  // libVLC's synchronous parse of the item; returns when it is done.
  void Parse();
  bool IsParsed() const;

  // The text of meta index 0..22, empty for any other index. The title goes
  // through CleanMediaText's rule, so that a title libVLC makes from a file URL
  // reads as a path.
  std::string GetMeta(int index) const;
  TMediaMetaEx GetAllMeta() const;
  // Sets meta index 0..22 on the item (not yet in the file); other indexes do
  // nothing.
  void SetMeta(int index, const std::string& text);
  // Sets Title, Artist, Genre, Copyright, Album, TrackNumber, Description, Date,
  // Publisher and EncodedBy, in that order (with `all` false only those that are
  // not empty; the other fields never), then saves them into the file. True when
  // libVLC saved.
  bool WriteMeta(const TMediaMetaEx& meta, bool all);

  // The item's MRL, cleaned like a title, names an existing file.
  bool IsLocalFile() const;
  // That file's path; empty when the MRL names no existing file.
  std::string LocalPath() const;
  // libVLC's duration in milliseconds (-1 when libVLC does not know it, e.g.
  // before parsing); 0 without an item. Does not parse.
  std::int64_t Duration() const;
  // Not to be released by the caller.
  libvlc_media_t* Handle() const { return media_; }

 private:
  void Adopt(libvlc_media_t* media);
  std::string RawMrl() const;

  TLibVlc& owner_;  // not owned
  libvlc_media_t* media_ = nullptr;
};

}  // namespace lumora
