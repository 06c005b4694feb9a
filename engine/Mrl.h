// Resource locators as libVLC shows and takes them: the cleaning of titles and
// MRLs that libVLC hands back as file URLs, and the MRL of a DVD folder.
// Texts in and out are 8-bit in the host's code page unless a function says
// otherwise. Pure functions: any thread.
#pragma once

#include <string>

namespace lumora {

// A title or MRL as libVLC gave it (UTF-8) made readable: when it contains ":///",
// everything up to and including the first ":///" goes, "%" with two hexadecimal
// digits becomes that byte and "+" a blank, and the result is converted from
// UTF-8 (file:///C:/Video/My%20Clip.avi gives C:/Video/My Clip.avi). On a system
// whose absolute paths begin with the separator the third slash is the root of
// the path and is kept (file:///tmp/a.mp3 gives /tmp/a.mp3). A "%" without two
// hexadecimal digits after it, and "%00", stay as they are. A text without
// ":///" is only converted from UTF-8.
std::string CleanMediaText(const std::string& text);

// The MRL of a DVD folder or disc root: "dvd:///" (or "dvdsimple:///" when the
// disc's menus are skipped) followed by the folder in UTF-8 with every byte other
// than A-Z, a-z, 0-9, "_" and the blank written as "%" and two upper-case
// hexadecimal digits (C:\DVD\VIDEO_TS\ gives dvd:///C%3A%5CDVD%5CVIDEO_TS%5C).
std::string DvdMrl(const std::string& folder, bool skipDvdMenu);

// Whether the file name's extension is ".IFO", letters in any case.
bool IsDvdIfoFile(const std::string& fileName);

}  // namespace lumora
