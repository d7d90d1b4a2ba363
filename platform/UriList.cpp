#include "platform/UriList.h"

#include <glib.h>

namespace {

// A file address naming another machine is not a local file, even where a file of that
// path exists here.
bool IsThisHost(const gchar* host) {
  return !host || !*host || g_ascii_strcasecmp(host, "localhost") == 0 ||
         g_ascii_strcasecmp(host, g_get_host_name()) == 0;
}

}  // namespace

std::vector<std::string> LocalPathsInUriList(std::string_view bytes) {
  std::vector<std::string> paths;
  const std::string text(bytes.substr(0, bytes.find('\0')));
  if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr)) return paths;
  gchar** uris = g_uri_list_extract_uris(text.c_str());
  for (gchar** uri = uris; uri && *uri; ++uri) {
    gchar* host = nullptr;
    gchar* path = g_filename_from_uri(*uri, &host, nullptr);
    if (path && IsThisHost(host)) paths.push_back(path);
    g_free(path);
    g_free(host);
  }
  g_strfreev(uris);
  return paths;
}
