#include "engine/LibVlc.h"

#include <algorithm>

#include "platform/TextCodec.h"
#include "plugin/Vocabularies.h"
#include "vlc/FunctionTable.h"
#include "vlc/LoaderState.h"
#include "vlc/VlcLoader.h"

namespace lumora {
namespace {

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

bool IsOnlyBlanks(const std::string& text) { return std::all_of(text.begin(), text.end(), IsBlank); }

}  // namespace

TLibVlc::~TLibVlc() {
  if (instance_ != nullptr && vlc::Vlc().libvlc_release != nullptr) vlc::Vlc().libvlc_release(instance_);
}

void TLibVlc::AddOption(const std::string& option) {
  if (option.empty()) return;
  const bool present = std::any_of(options_.begin(), options_.end(),
                                   [&](const std::string& held) { return EqualsIgnoringCase(held, option); });
  if (!present) options_.push_back(option);
}

std::uint32_t TLibVlc::Version() {
  if (version_ == 0 && vlc::Vlc().libvlc_get_version != nullptr) {
    const char* cursor = vlc::Vlc().libvlc_get_version();
    // Each part is kept to one byte, as the loader reads it, so both agree.
    const std::uint32_t major = vlc::VlcReadVersionNumber(cursor) & 0xFF;
    const std::uint32_t minor = vlc::VlcReadVersionNumber(cursor) & 0xFF;
    const std::uint32_t revision = vlc::VlcReadVersionNumber(cursor) & 0xFF;
    version_ = major << 16 | minor << 8 | revision;
  }
  return version_;
}

libvlc_instance_t* TLibVlc::Instance() {
  if (!vlc::IsLibVlcLoaded() || vlc::Vlc().libvlc_new == nullptr) return nullptr;
  if (instance_ != nullptr) return instance_;

  // Only options are passed. libVLC (since 1.1) supplies its own program name,
  // and any argument that is not an option is a media item: the VLC folder,
  // passed first as older hosts of libVLC did, would be opened as media on every
  // instance, start an audio output and load modules that never unload again.
  std::vector<std::string> arguments;
  for (const std::string& option : options_) {
    if (arguments.size() >= kMaxArguments) break;
    if (!IsOnlyBlanks(option)) arguments.push_back(platform::AnsiToUtf8(option));
  }
  std::vector<const char*> argv;
  argv.reserve(arguments.size());
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  instance_ = vlc::Vlc().libvlc_new(static_cast<int>(argv.size()), argv.data());
  return instance_;
}

}  // namespace lumora
