// Names for the identifiers of the string table in Texts.def. Every identifier the
// code loads is named here; a test checks that each one has a text.
#pragma once

namespace lumora::text {

// Hints use the registered action number; category titles their own numbers.
constexpr unsigned kCategoryGeneral = 101;
constexpr unsigned kCategoryPlayer = 102;
constexpr unsigned kCategoryPlayerProperties = 103;
constexpr unsigned kCategoryPlayerVideo = 104;
constexpr unsigned kCategoryPlayerAudio = 105;
constexpr unsigned kCategoryMedia = 106;
constexpr unsigned kCategoryDialogs = 107;
constexpr unsigned kCategoryPlayerNavigation = 108;
constexpr unsigned kCategoryExperimental = 999;

constexpr unsigned kPluginTitle = 200;
constexpr unsigned kPluginPublisher = 201;
constexpr unsigned kPluginHint = 202;

// The message of action error code c is kErrorMessageBase + c.
constexpr unsigned kErrorMessageBase = 1000;

constexpr unsigned kLoaderVersionPrefix = 1100;
constexpr unsigned kLoaderMinimumVersion = 1101;
constexpr unsigned kLoaderBadFolder = 1103;
constexpr unsigned kLoaderLibraryMissing = 1104;
constexpr unsigned kLoaderOnly32Bit = 1105;
constexpr unsigned kLoaderNotInstalled = 1106;
constexpr unsigned kLoaderLoadFailed = 1107;
constexpr unsigned kLoaderNoVersion = 1108;
constexpr unsigned kLoaderEntryMissing = 1109;

// The default text of state string member m (TDorVlcStrings) is kStateTextBase + m.
constexpr unsigned kStateTextBase = 1200;

constexpr unsigned kOpenTimedOut = 65384;
constexpr unsigned kOpenMrlFailed = 65385;

constexpr unsigned kGridAddCaption = 3000;
constexpr unsigned kGridDeleteCaption = 3001;
constexpr unsigned kGridAddHint = 3002;
constexpr unsigned kGridDeleteHint = 3003;

}  // namespace lumora::text
