#pragma once

// Paths of the images compiled into the program.
namespace resources {

inline constexpr const char* mainIcon = ":/MAINICON";
inline constexpr const char* glyphOk = ":/glyphs/ok";
inline constexpr const char* glyphHelp = ":/glyphs/help";
inline constexpr const char* glyphRetry = ":/glyphs/retry";
inline constexpr const char* glyphClose = ":/glyphs/close";

// True when the images are linked in; the library has this one function so that a static
// library target can carry the compiled resources to every program that links it.
bool available();

} // namespace resources
