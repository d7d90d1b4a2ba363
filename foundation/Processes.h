// Facts about the running program, from /proc/self, and opening a page in the user's browser
// or help viewer. Finding or launching other programs by creator means nothing on the desktop,
// where a URL goes to its default handler.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Files.h"

constexpr OSType kProcessSignature = FourCC("DU_2");
// URLs longer than this are refused, as the program's own addresses never are.
constexpr size_t kMaxURLLength = 255;

OSType GetProcessSignature();
// The program's file name, length-prefixed (Mac Roman); always 0.
OSErr GetProcessName(Str255 name);
OSErr GetProcessFSSpec(FSSpec* spec);

// The text with every byte outside letters, digits and `kept` written as %XX, as URLs carry
// them.
std::string PercentEncoded(std::string_view text, const char* kept);

// The application folder's "Help" folder (the HTML help and the help window's file); false
// when the application folder cannot be found.
bool FindHelpFolder(std::filesystem::path* folder);

// Hands the URL (a C string) to the desktop's handler: http, https and mailto URLs, and file
// URLs of files inside the application folder's "Help" folder. Anything else is refused with
// paramErr; fnfErr when no handler answers.
OSErr Z_OpenURL(const char* url);
