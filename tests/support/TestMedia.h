// The media the build generates for the integration tests (tests/support/CMakeLists.txt
// makes them with ffmpeg), found by name:
//
//   clip.mkv   4 s, 320x240 at 25 fps, MPEG-4 video; two Vorbis audio tracks,
//              440 Hz "English" (eng) and 880 Hz "Russian" (rus); title "Lumora Clip",
//              artist "Lumora Tests"; chapters "Opening" (0-2 s) and "Closing" (2-4 s)
//   long.mkv   30 s of the same video and one audio track (seeking, pausing)
//   song.mp3   3 s, ID3v2 title "Lumora Song", artist "Lumora Tests", album "Fixtures",
//              genre "Test"
//   audio.wav  2 s, 16-bit PCM, no tags
//
// What Debian's libVLC 3.0 makes of clip.mkv: duration 4003 ms; audio tracks
// -1 "Disable", 1 "English - [English]", 2 "Russian - [Russian]"; one title with two
// chapters whose names its Matroska reader gives with a leading blank (" Opening",
// " Closing"); meta Title "Lumora Clip", but the artist only as AlbumArtist (meta 23,
// outside 0..22) because that reader files an untargeted ARTIST tag there. Read the
// artist from song.mp3.
//
// Any thread may call these functions.
#pragma once

#include <string>

namespace lumora::test {

// Absolute path of the generated medium `name` (whether it exists is not checked).
std::string TestMediaPath(const std::string& name);

// Copies the medium `name` as `newName` (a plain file name) into a temporary folder
// of the running test and returns the copy's absolute path. Each test gets a fresh
// folder on its first copy, shared by its later copies and removed when the test
// ends; outside a test every call gets a fresh folder, removed when the process
// ends. Throws std::runtime_error when the copy cannot be made.
std::string TestMediaCopy(const std::string& name, const std::string& newName);

}  // namespace lumora::test
