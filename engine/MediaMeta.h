// The metadata record of a media item, one text per libVLC meta index, and its
// reading and writing for a file given by name, without any player: each call
// makes a temporary libVLC instance with no start options and parses the file
// synchronously. Main thread.
#pragma once

#include <array>
#include <string>

namespace lumora {

struct TMediaMetaEx {
  // libVLC's meta indexes 0..22, in libVLC's order.
  enum Index : int {
    Title = 0,
    Artist,
    Genre,
    Copyright,
    Album,
    TrackNumber,
    Description,
    Rating,
    Date,
    Setting,
    URL,
    Language,
    NowPlaying,
    Publisher,
    EncodedBy,
    ArtworkURL,
    TrackID,
    TrackTotal,
    Director,
    Season,
    Episode,
    ShowName,
    Actors,
  };
  static constexpr int kCount = Actors + 1;

  std::array<std::string, kCount> fields;  // 8-bit texts in the host's code page
};

// Reads every field of an existing file's metadata. False, with `meta` emptied,
// when the file does not exist or libVLC cannot parse it (or is not loaded).
bool ReadFileMeta(const std::string& file, TMediaMetaEx& meta);

// Writes the writable fields of `meta` into an existing file (see
// TVlcMedia::WriteMeta) and saves them. False when the file does not exist, is
// not parsed, or libVLC does not save, or the file does not hold what was
// written afterwards (see FileHoldsMeta).
bool WriteFileMeta(const std::string& file, const TMediaMetaEx& meta, bool all);

// Title, Artist, Genre, Copyright, Album, TrackNumber, Description, Date,
// Publisher and EncodedBy: the fields a metadata write sets.
bool IsWritableMetaField(int index);

// libVLC's save answers success for a file its tag writer does not handle
// (Matroska, for one) and leaves the file as it was. Whether `file`, read
// again, holds at least one of the non-empty writable fields of `meta`; true
// when `meta` has none, as then there is nothing to tell by.
bool FileHoldsMeta(const std::string& file, const TMediaMetaEx& meta);

}  // namespace lumora
