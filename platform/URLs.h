// Hands a URL to the desktop's default handler for it (GIO), never through a shell. Tests put a
// recording opener in its place.
#pragma once
#include <functional>
#include <string>

#include "platform/MacTypes.h"

// noErr when a handler took the URL, fnfErr when none answers.
OSErr LaunchDefaultForURI(const std::string& uri);

namespace urls_testing {
// Replaces the desktop call; an empty function puts it back.
void SetOpener(std::function<OSErr(const std::string& uri)> opener);
}  // namespace urls_testing
