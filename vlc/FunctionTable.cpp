/*
 * Builds the slot list for the libVLC function table from VlcFunctions.def: each
 * LUMORA_VLC_FUNCTION entry expands into a Slot holding its group, its name and three lambdas that
 * reset, bind or test one member of Vlc(). VlcResetFunctions runs every reset. VlcBindFunction
 * finds a slot by name and binds it from Loader().libVlcHandle, recording code 9 when that fails.
 * VlcBindFunctionGroups binds whole groups in version order. A reset must come first, so that
 * optional groups the version does not reach keep their stand-bys.
 */
#include "vlc/FunctionTable.h"

#include <iterator>
#include <string_view>
#include <type_traits>

#include "platform/ResourceText.h"
#include "plugin/ResourceStrings.h"
#include "resources/TextIds.h"
#include "vlc/LoaderState.h"

namespace lumora::vlc {
namespace {

// Error code of an absent entry point.
constexpr std::int32_t kEntryPointMissing = 9;

// The neutral values of VlcFunctions.def. Procedures ignore theirs.
constexpr long long VLC_VOID = 0;
// Both are zero; void results ignore the value and pointer results become null regardless.
constexpr long long VLC_NULL = 0;

// Stand-by functions: one per slot type and neutral value.
template <typename Function, long long Neutral>
struct Standby;

// For a non-pointer result the neutral value is cast, so -1 gives an int -1 and 0 gives 0.0 for a
// double.
template <typename Result>
Result NeutralResult(long long neutral) {
  if constexpr (std::is_void_v<Result>) {
    return;
  } else if constexpr (std::is_pointer_v<Result>) {
    return nullptr;
  } else {
    return static_cast<Result>(neutral);
  }
}

template <typename Result, typename... Args, long long Neutral>
struct Standby<Result (*)(Args...), Neutral> {
  static Result Call(Args...) { return NeutralResult<Result>(Neutral); }
};

// C-variadic slot types need their own partial specialisation, because Args... alone does not
// match a trailing ellipsis.
template <typename Result, typename... Args, long long Neutral>
struct Standby<Result (*)(Args..., ...), Neutral> {
  static Result Call(Args..., ...) { return NeutralResult<Result>(Neutral); }
};

// Thresholds are encoded as major * 65536 + minor * 256 + patch, so 0x20100 is 2.1.0. Groups 1 and
// 2 share a threshold, but only group 2 is optional.
constexpr std::uint32_t kGroupThreshold[] = {
    0,        // 0: any version
    0x10100,  // 1: 1.1.0
    0x10100,  // 2: 1.1.0
    0x10101,  // 3: 1.1.1
    0x10105,  // 4: 1.1.5
    0x20000,  // 5: 2.0.0
    0x20100,  // 6: 2.1.0
    0x20200,  // 7: 2.2.0
};

constexpr int kFirstOptionalGroup = 2;

struct Slot {
  int group;
  const char* name;
  void (*reset)();
  bool (*bind)(const platform::DynamicModule& library);
  bool (*bound)();
};

template <typename Function>
bool BindSlot(Function& slot, const platform::DynamicModule& library, const char* name) {
  slot = reinterpret_cast<Function>(library.Symbol(name));
  return slot != nullptr;
}

// The stand-by is named with the same cast in the reset and bound lambdas, so both refer to one
// Call address and a slot holding its stand-by counts as unbound.
#define LUMORA_VLC_FUNCTION(group, name, neutral)                                                              \
  Slot{group, #name,                                                                                           \
       [] {                                                                                                    \
         using Function = decltype(FunctionTable::name);                                                       \
         if constexpr (group >= kFirstOptionalGroup) {                                                         \
           Vlc().name = &Standby<Function, static_cast<long long>(neutral)>::Call;                                                     \
         } else {                                                                                              \
           Vlc().name = nullptr;                                                                               \
         }                                                                                                     \
       },                                                                                                      \
       [](const platform::DynamicModule& library) { return BindSlot(Vlc().name, library, #name); },           \
       [] {                                                                                                    \
         using Function = decltype(FunctionTable::name);                                                       \
         if constexpr (group >= kFirstOptionalGroup) {                                                         \
           return Vlc().name != nullptr && Vlc().name != &Standby<Function, static_cast<long long>(neutral)>::Call;                    \
         } else {                                                                                              \
           return Vlc().name != nullptr;                                                                       \
         }                                                                                                     \
       }},
// The order of the .def file fixes the binding order within a group and the indices used by
// FunctionAt.
const Slot kSlots[] = {
#include "vlc/VlcFunctions.def"
};
#undef LUMORA_VLC_FUNCTION

const Slot* FindSlot(const char* name) {
  for (const Slot& slot : kSlots) {
    if (std::string_view(slot.name) == name) return &slot;
  }
  return nullptr;
}

}  // namespace

FunctionTable& Vlc() {
  static FunctionTable table;
  return table;
}

void VlcResetFunctions() {
  for (const Slot& slot : kSlots) slot.reset();
}

bool VlcBindFunction(const char* name) {
  const Slot* slot = FindSlot(name);
  // A failed bind leaves null in the slot, even in an optional slot that held its stand-by; an
  // unknown name is reported like an absent entry point.
  if (slot != nullptr && slot->bind(Loader().libVlcHandle)) return true;
  Loader().libVlcLastError = FormatMessageText(platform::LoadResourceText(text::kLoaderEntryMissing), name);
  Loader().libVlcLastErrorCode = kEntryPointMissing;
  return false;
}

bool VlcBindFunctionGroups(std::uint32_t version) {
  // Example: version 0x20000 binds groups 1 to 5, then stops at group 6 (threshold 0x20100) with
  // success.
  for (int group = 1; group < static_cast<int>(std::size(kGroupThreshold)); ++group) {
    if (version < kGroupThreshold[group]) return true;
    for (const Slot& slot : kSlots) {
      if (slot.group == group && !VlcBindFunction(slot.name)) return false;
    }
  }
  return true;
}

void VlcSetHwnd(libvlc_media_player_t* player, void* window) { Vlc().libvlc_media_player_set_hwnd(player, window); }

int FunctionCount() { return static_cast<int>(std::size(kSlots)); }

// The index must lie in [0, FunctionCount()).
FunctionInfo FunctionAt(int index) {
  const Slot& slot = kSlots[index];
  return {slot.group, slot.name, slot.bound()};
}

}  // namespace lumora::vlc
