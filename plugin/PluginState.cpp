/*
 * One function-local static, created on first use, shared by every caller.
 */
#include "plugin/PluginState.h"

namespace lumora {

PluginState& State() {
  static PluginState state;
  return state;
}

}  // namespace lumora
