/*
 * Wraps one libVLC media item held in media_, either made on the owner's instance by NewPath or
 * NewLocation, or adopted from a reference the caller already holds. Adopt releases the old item
 * whenever media_ is replaced and when the object dies. Each operation first checks that an item
 * exists and that libVLC is still loaded, then calls through the vlc function table. Host
 * code-page text is converted to UTF-8 on the way in and back on the way out. Texts libVLC hands
 * out are copied and freed in TakeVlcText, and a metadata write is one SetMeta per field in
 * kWritableFields followed by a single save.
 */
#include "engine/VlcMedia.h"

#include <algorithm>
#include <iterator>

#include "engine/Mrl.h"
#include "platform/FileSystem.h"
#include "platform/TextCodec.h"
#include "vlc/FunctionTable.h"
#include "vlc/LoaderState.h"

namespace lumora {
namespace {

// The fields a metadata write sets, in the order it sets them.
constexpr TMediaMetaEx::Index kWritableFields[] = {
    TMediaMetaEx::Title,     TMediaMetaEx::Artist,      TMediaMetaEx::Genre,       TMediaMetaEx::Copyright,
    TMediaMetaEx::Album,     TMediaMetaEx::TrackNumber, TMediaMetaEx::Description, TMediaMetaEx::Date,
    TMediaMetaEx::Publisher, TMediaMetaEx::EncodedBy};

// Rejects negative indexes and kCount or above, so the cast to libvlc_meta_t in GetMeta and
// SetMeta only sees indexes that TMediaMetaEx::fields can hold.
bool IsMetaIndex(int index) { return index >= 0 && index < TMediaMetaEx::kCount; }

// libVLC allocates the texts it hands out; they go back to it to be freed.
std::string TakeVlcText(char* text) {
  // A null from libVLC means it has no text; this gives an empty string with nothing to free.
  if (text == nullptr) return {};
  // The copy is made before the free, because the buffer belongs to libVLC's allocator and must go
  // back through libvlc_free.
  std::string copy(text);
  vlc::Vlc().libvlc_free(text);
  return copy;
}

}  // namespace

// A linear search over the ten fields; any meta index not listed there, or any out-of-range index,
// gives false.
bool IsWritableMetaField(int index) {
  return std::find(std::begin(kWritableFields), std::end(kWritableFields), index) != std::end(kWritableFields);
}

std::string_view DeinterlaceModeName(TDeinterlaceMode mode) {
  static constexpr std::string_view kNames[] = {"discard", "blend", "mean",    "bob",      "linear",
                                                "x",       "yadif", "yadif2x", "phosphor", "ivtc"};
  const auto index = static_cast<std::size_t>(mode);
  // An out-of-range mode value, such as one cast from 12, falls back to "discard" instead of
  // reading past the table.
  return index < std::size(kNames) ? kNames[index] : kNames[0];
}

TVlcMedia::TVlcMedia(TLibVlc& owner) : owner_(owner) {}

TVlcMedia::TVlcMedia(TLibVlc& owner, libvlc_media_t* handle) : owner_(owner), media_(handle) {}

// Whether the text names an existing file decides between a path and a location, so a URL or other
// MRL goes to NewLocation.
TVlcMedia::TVlcMedia(TLibVlc& owner, const std::string& mrl) : owner_(owner) {
  if (platform::FileExists(mrl)) {
    NewPath(mrl);
  } else {
    NewLocation(mrl);
  }
}

// Once libVLC is unloaded its items are gone with it; nothing is left to release.
TVlcMedia::~TVlcMedia() { Adopt(nullptr); }

void TVlcMedia::Adopt(libvlc_media_t* media) {
  // The release happens only while libVLC is loaded; otherwise the old handle is simply dropped.
  if (media_ != nullptr && vlc::IsLibVlcLoaded()) vlc::Vlc().libvlc_media_release(media_);
  media_ = media;
}

void TVlcMedia::NewLocation(const std::string& mrl) {
  // Instance() may create the owner's instance; if there is still none, the item held before is
  // kept unchanged.
  libvlc_instance_t* instance = owner_.Instance();
  if (instance == nullptr) return;
  // A null from libVLC is adopted as well, so a refused MRL releases the previous item and leaves
  // none.
  Adopt(vlc::Vlc().libvlc_media_new_location(instance, platform::AnsiToUtf8(mrl).c_str()));
}

void TVlcMedia::NewPath(const std::string& path) {
  libvlc_instance_t* instance = owner_.Instance();
  if (instance == nullptr) return;
  Adopt(vlc::Vlc().libvlc_media_new_path(instance, platform::AnsiToUtf8(path).c_str()));
}

void TVlcMedia::AddOption(const std::string& option) {
  if (media_ == nullptr || !vlc::IsLibVlcLoaded()) return;
  vlc::Vlc().libvlc_media_add_option(media_, platform::AnsiToUtf8(option).c_str());
}

void TVlcMedia::SetDeinterlace(TDeinterlaceFilter filter) {
  switch (filter) {
    case TDeinterlaceFilter::deOFF:
      AddOption("deinterlace=0");
      break;
    case TDeinterlaceFilter::deON:
      AddOption("deinterlace=1");
      break;
    case TDeinterlaceFilter::deAUTO:
      AddOption("deinterlace=-1");
      break;
  }
}

void TVlcMedia::SetDeinterlaceMode(TDeinterlaceMode mode) {
  // For example, dmYADIF gives "deinterlace-mode=yadif".
  AddOption("deinterlace-mode=" + std::string(DeinterlaceModeName(mode)));
}

std::string TVlcMedia::RawMrl() const {
  if (media_ == nullptr || !vlc::IsLibVlcLoaded()) return {};
  return TakeVlcText(vlc::Vlc().libvlc_media_get_mrl(media_));
}

// RawMrl stays UTF-8 because LocalPath cleans it before any conversion; only this public form is
// converted to the code page.
std::string TVlcMedia::Mrl() const { return platform::Utf8ToAnsi(RawMrl()); }

void TVlcMedia::Parse() {
  if (media_ == nullptr || !vlc::IsLibVlcLoaded()) return;
  vlc::Vlc().libvlc_media_parse(media_);
}

bool TVlcMedia::IsParsed() const {
  if (media_ == nullptr || !vlc::IsLibVlcLoaded()) return false;
  return vlc::Vlc().libvlc_media_is_parsed(media_) != 0;
}

std::string TVlcMedia::GetMeta(int index) const {
  if (media_ == nullptr || !vlc::IsLibVlcLoaded() || !IsMetaIndex(index)) return {};
  const std::string text = TakeVlcText(vlc::Vlc().libvlc_media_get_meta(media_, static_cast<libvlc_meta_t>(index)));
  // Only the title goes through CleanMediaText; every other field is converted from UTF-8 as is.
  return index == TMediaMetaEx::Title ? CleanMediaText(text) : platform::Utf8ToAnsi(text);
}

TMediaMetaEx TVlcMedia::GetAllMeta() const {
  TMediaMetaEx meta;
  // Fills every index through GetMeta, so without an item, or without libVLC loaded, every field
  // is empty.
  for (int index = 0; index < TMediaMetaEx::kCount; ++index) meta.fields[index] = GetMeta(index);
  return meta;
}

void TVlcMedia::SetMeta(int index, const std::string& text) {
  if (media_ == nullptr || !vlc::IsLibVlcLoaded() || !IsMetaIndex(index)) return;
  vlc::Vlc().libvlc_media_set_meta(media_, static_cast<libvlc_meta_t>(index), platform::AnsiToUtf8(text).c_str());
}

bool TVlcMedia::WriteMeta(const TMediaMetaEx& meta, bool all) {
  if (media_ == nullptr || !vlc::IsLibVlcLoaded()) return false;
  for (const TMediaMetaEx::Index index : kWritableFields) {
    // With all false an empty field is skipped and the item keeps its existing value; with all
    // true an empty text is set too.
    if (all || !meta.fields[index].empty()) SetMeta(index, meta.fields[index]);
  }
  // Any result other than 1 from libVLC's save counts as a failure.
  return vlc::Vlc().libvlc_media_save_meta(media_) == 1;
}

bool TVlcMedia::IsLocalFile() const { return !LocalPath().empty(); }

std::string TVlcMedia::LocalPath() const {
  const std::string mrl = RawMrl();
  if (mrl.empty()) return {};
  // The MRL is cleaned the same way as a title and must name an existing file to count as local.
  std::string path = CleanMediaText(mrl);
  return platform::FileExists(path) ? path : std::string();
}

std::int64_t TVlcMedia::Duration() const {
  if (media_ == nullptr || !vlc::IsLibVlcLoaded()) return 0;
  // libVLC's value is passed through unchanged, including -1 when it is unknown.
  return vlc::Vlc().libvlc_media_get_duration(media_);
}

}  // namespace lumora
