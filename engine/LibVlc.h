// One libVLC instance and the start options it is created with. Each player owns
// a TLibVlc of its own; the metadata helpers that work on a file by name make a
// temporary one with no options. The instance is created by the first call of
// Instance() and released with the TLibVlc.
//
// Main thread. Instance() may be called from another thread only once the
// instance exists (the URL worker makes media on an instance its player made).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "vlc/LibVlcHeaders.h"

namespace lumora {

class TLibVlc {
 public:
  // libVLC takes at most this many arguments from us.
  static constexpr std::size_t kMaxArguments = 256;

  TLibVlc() = default;
  ~TLibVlc();
  TLibVlc(const TLibVlc&) = delete;
  TLibVlc& operator=(const TLibVlc&) = delete;

  // Appends `option` unless it is empty or the list already holds it, letters
  // compared without regard to case. Options added after the instance exists do
  // not reach it.
  void AddOption(const std::string& option);
  const std::vector<std::string>& Options() const { return options_; }

  // The loaded library's version, major * 65536 + minor * 256 + revision, read
  // once through libvlc_get_version; 0 while no library is bound.
  std::uint32_t Version();

  // The instance, created on the first call from the options (an option that is only blanks is kept in the list but not passed;
  // past kMaxArguments the rest are dropped). Null while libVLC is not loaded or
  // when libvlc_new fails; a failure is not remembered, the next call tries again.
  // Owned by this object.
  libvlc_instance_t* Instance();

 private:
  libvlc_instance_t* instance_ = nullptr;
  std::uint32_t version_ = 0;
  std::vector<std::string> options_;
};

}  // namespace lumora
