/*
 * Builds the fixed list of category headings and actions that is announced to the host, and looks
 * actions up in it. RegistrationOrder builds the list once as a function-local static and hands
 * out a reference to it. FindRegisteredAction searches that list by action number and skips
 * headings. RegisterActions walks the list in order and passes each entry to AddHostAction. List
 * order, not number order, decides what the host sees: action 25 comes after 3, and 10 comes after
 * 11.
 */
#include "plugin/ActionTable.h"

#include <algorithm>
#include <string>

#include "plugin/HostServices.h"
#include "plugin/ResourceStrings.h"
#include "plugin/Vocabularies.h"
#include "resources/TextIds.h"

namespace lumora {
namespace {

// A heading has number 0 and no parameters; its only data is the string-table identifier of its
// title.
RegistrationEntry Heading(unsigned titleId) { return {true, 0, titleId, {}}; }

// An action carries no title identifier, because RegisterActions loads its name and hint text by
// the action number.
RegistrationEntry Action(int number, std::vector<std::uint8_t> typeCodes) {
  return {false, number, 0, std::move(typeCodes)};
}

}  // namespace

const std::vector<RegistrationEntry>& RegistrationOrder() {
  // A function-local static is built on the first call, and the language makes that initialisation
  // run once even with concurrent callers. The returned reference then stays valid for the life of
  // the process.
  static const std::vector<RegistrationEntry> kOrder = {
      Heading(text::kCategoryGeneral),
      Action(1, {kPlainText, kPlainText}),  // qvVlcInit
      Action(2, {}),                        // qvVlcFree
      Action(3, {kPlainText, kResultVariable}),  // qvVlcGet
      Action(25, {kPlainText, kPlainText}),      // qvVlcSet
      Heading(text::kCategoryPlayer),
      Action(4, {kRectangleName, kFileName, kPlainText, kPlainText}),  // qvVlcPlayerCreate
      Action(5, {kPlainText}),                                         // qvVlcPlayerDestroy
      Action(6, {kPlainText, kPlainText, kFileName}),                  // qvVlcPlayerMrl
      Action(7, {kPlainText}),                                         // qvVlcPlayerPlay
      Action(8, {kPlainText}),                                         // qvVlcPlayerPause
      Action(9, {kPlainText}),                                         // qvVlcPlayerStop
      Action(23, {kPlainText}),                                        // qvVlcPlayerNextFrame
      Action(11, {kPlainText, kPlainText, kResultVariable}),           // qvVlcPlayerGet
      Action(10, {kPlainText, kPlainText, kValueText}),                // qvVlcPlayerSet
      Heading(text::kCategoryPlayerProperties),
      Action(13, {kPlainText, kPlainText, kResultVariable}),  // qvVlcPlayerConfigGet
      Action(12, {kPlainText, kPlainText, kValueText}),       // qvVlcPlayerConfigSet
      Action(14, {kPlainText, kPlainText, kResultVariable}),  // qvVlcPlayerSetAction
      Action(17, {kPlainText, kFileName}),                    // qvVlcPlayerCursor
      Heading(text::kCategoryPlayerVideo),
      Action(18, {kRectangleName, kValueText, kResultVariable}),        // qvVlcPlayerVideoGet
      Action(19, {kRectangleName, kValueText, kValueText}),             // qvVlcPlayerVideoSet
      Action(15, {kRectangleName, kFileName, kValueText, kValueText}),  // qvVlcPlayerSnapshot
      Heading(text::kCategoryPlayerAudio),
      Action(20, {kRectangleName, kValueText, kResultVariable}),              // qvVlcPlayerAudioGet
      Action(21, {kRectangleName, kValueText, kValueText}),                   // qvVlcPlayerAudioSet
      Action(22, {kRectangleName, kValueText, kValueText, kResultVariable}),  // qvVlcPlayerAudioGetEx
      Heading(text::kCategoryPlayerNavigation),
      Action(27, {kRectangleName, kValueText, kResultVariable}),  // qvVlcPlayerNavGet
      Action(28, {kRectangleName, kValueText, kValueText}),       // qvVlcPlayerNavGoTo
      Heading(text::kCategoryMedia),
      Action(31, {kFileName, kResultVariable}),        // qvVlcMediaMetaRead
      Action(29, {kFileName, kValueText, kPlainText}),  // qvVlcMediaMetaWrite
      Heading(text::kCategoryDialogs),
      Action(kColorBoxActionNumber, {kValueText, kResultVariable}),  // qvVlcColorBox
      Heading(text::kCategoryExperimental),
      Action(16, {kPlainText, kPlainText}),  // qvVlcStrings
  };
  return kOrder;
}

const RegistrationEntry* FindRegisteredAction(int number) {
  const auto& order = RegistrationOrder();
  // The heading flag must be tested, because every heading carries number 0; without it,
  // FindRegisteredAction(0) would return the first heading.
  const auto found = std::find_if(order.begin(), order.end(),
                                  [number](const RegistrationEntry& e) { return !e.heading && e.number == number; });
  // The pointer refers into the static table, so it stays valid for the life of the process.
  return found == order.end() ? nullptr : &*found;
}

void RegisterActions() {
  for (const auto& entry : RegistrationOrder()) {
    if (entry.heading) {
      // A heading is registered as action 0, with its title loaded from titleId as the name, an
      // empty hint and no parameter types.
      AddHostAction(0, LoadHintText(entry.titleId), std::string(), {});
    } else {
      // The hint text's string-table identifier is the action number itself, so each registered
      // action needs a string entry under its own number.
      AddHostAction(entry.number, std::string(ActionName(entry.number)),
                    LoadHintText(static_cast<unsigned>(entry.number)), entry.typeCodes);
    }
  }
}

}  // namespace lumora
