/*
 * Hashes through GLib, whose allocated digest string is copied before it is freed.
 */
#include "platform/Md5.h"

#include <glib.h>

std::string Md5Hex(std::string_view bytes) {
  gchar* digest = g_compute_checksum_for_data(
      G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string hex(digest);
  g_free(digest);
  return hex;
}
