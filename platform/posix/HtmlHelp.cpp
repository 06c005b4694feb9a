// HTML Help on Linux: there is none, so no help request is ever shown.
#include "platform/HtmlHelp.h"

namespace lumora::platform {

bool ShowHtmlHelpContext(const std::string&, int) { return false; }

}  // namespace lumora::platform
