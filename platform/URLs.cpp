/*
 * Passes a URI to the replacement opener when one is set, otherwise to GIO.
 */
#include "platform/URLs.h"

#include <gio/gio.h>

namespace {

std::function<OSErr(const std::string&)>& Opener() {
  // Constructed at first use, so it is ready even during static initialization.
  static std::function<OSErr(const std::string&)> opener;
  return opener;
}

}  // namespace

OSErr LaunchDefaultForURI(const std::string& uri) {
  if (Opener()) return Opener()(uri);
  GError* error = nullptr;
  gboolean launched = g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error);
  // The error's details are dropped; every GIO failure becomes fnfErr.
  if (error) g_error_free(error);
  return launched ? noErr : fnfErr;
}

namespace urls_testing {

void SetOpener(std::function<OSErr(const std::string& uri)> opener) {
  Opener() = std::move(opener);
}

}  // namespace urls_testing
