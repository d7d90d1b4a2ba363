/*
 * Reads the built-in address book through functions looked up at run time, so nothing here links
 * against the contacts libraries. ReadSystemContacts goes from registry to source to client to
 * contact list, releasing each object once the next step has been made from it. Failures after
 * loading go through Fail, which turns a GError into the caller's text. The calls are synchronous
 * and block the calling thread.
 */
#include "platform/SystemContacts.h"

#include <dlfcn.h>
#include <glib-object.h>

namespace {

// Sonames of the releases the service has shipped, newest first.
constexpr const char* kBookNames[] = {"libebook-1.2.so.21", "libebook-1.2.so.20",
                                      "libebook-1.2.so.19"};
constexpr const char* kContactsNames[] = {"libebook-contacts-1.2.so.4",
                                          "libebook-contacts-1.2.so.3",
                                          "libebook-contacts-1.2.so.2"};
constexpr const char* kServerNames[] = {"libedataserver-1.2.so.27", "libedataserver-1.2.so.26",
                                        "libedataserver-1.2.so.25"};
constexpr int kVCard30 = 1;  // EVCardFormat's EVC_FORMAT_VCARD_30
// A local book never reports itself connected: waiting longer only delays the import.
constexpr guint32 kConnectWaitSeconds = 1;
constexpr const char* kEveryContact = "(contains \"x-evolution-any-field\" \"\")";

using RegistryNew = GObject* (*)(void*, GError**);
using BuiltinBook = GObject* (*)(GObject*);
using ClientConnect = GObject* (*)(GObject*, guint32, void*, GError**);
using GetContacts = gboolean (*)(GObject*, const char*, GSList**, void*, GError**);
using VCardToString = char* (*)(GObject*, int);

// Tries the names in order and keeps the first that loads, or returns null. RTLD_GLOBAL lets
// libraries loaded later resolve symbols against this one.
void* OpenFirst(const char* const* names, size_t count) {
  for (size_t k = 0; k < count; ++k)
    if (void* handle = dlopen(names[k], RTLD_NOW | RTLD_GLOBAL)) return handle;
  return nullptr;
}

template <size_t N>
void* OpenFirst(const char* const (&names)[N]) {
  return OpenFirst(names, N);
}

// The service's functions; the libraries stay loaded for the process once found (they register
// GObject types, which cannot be unloaded).
struct ContactsFunctions {
  RegistryNew registryNew = nullptr;
  BuiltinBook builtinBook = nullptr;
  ClientConnect connect = nullptr;
  GetContacts getContacts = nullptr;
  VCardToString toString = nullptr;

  // The function pointers are usable only when this is true; one missing symbol rules out the
  // whole set.
  bool Complete() const { return registryNew && builtinBook && connect && getContacts && toString; }
};

// The lookup runs once, at the first call, and its result is kept even when it failed: libraries
// installed later are not noticed until the program restarts.
const ContactsFunctions& Functions() {
  static const ContactsFunctions functions = [] {
    ContactsFunctions f;
    void* server = OpenFirst(kServerNames);
    void* contacts = OpenFirst(kContactsNames);
    void* book = OpenFirst(kBookNames);
    // Returns with all pointers null, which Complete reports as false.
    if (!server || !contacts || !book) return f;
    f.registryNew = reinterpret_cast<RegistryNew>(dlsym(server, "e_source_registry_new_sync"));
    f.builtinBook = reinterpret_cast<BuiltinBook>(
        dlsym(server, "e_source_registry_ref_builtin_address_book"));
    f.connect = reinterpret_cast<ClientConnect>(dlsym(book, "e_book_client_connect_sync"));
    f.getContacts =
        reinterpret_cast<GetContacts>(dlsym(book, "e_book_client_get_contacts_sync"));
    f.toString = reinterpret_cast<VCardToString>(dlsym(contacts, "e_vcard_to_string"));
    return f;
  }();
  return functions;
}

// Takes ownership of error, which may be null, and copies its message into why before freeing it.
// The result is the same whatever step failed; only the text tells them apart.
ESystemContacts Fail(GError* error, std::string* why, const char* what) {
  if (why) *why = std::string(what) + (error ? std::string(": ") + error->message : "");
  if (error) g_error_free(error);
  return ESystemContacts::notReachable;
}

}  // namespace

ESystemContacts ReadSystemContacts(std::vector<std::string>* cards, std::string* why) {
  // Cleared before anything can fail, so a failed read leaves no cards from an earlier call. why
  // is written only on failure.
  cards->clear();
  const ContactsFunctions& f = Functions();
  if (!f.Complete()) {
    if (why) *why = "the contacts libraries are not installed";
    return ESystemContacts::noLibraries;
  }
  // GLib requires this to be null at each call that takes it; it stays so because every failure
  // returns at once.
  GError* error = nullptr;
  GObject* registry = f.registryNew(nullptr, &error);
  if (!registry) return Fail(error, why, "no source registry");
  GObject* source = f.builtinBook(registry);
  // The source holds its own reference, so the registry can go before the null check, which then
  // has nothing to release.
  g_object_unref(registry);
  if (!source) return Fail(nullptr, why, "no built-in address book");
  GObject* client = f.connect(source, kConnectWaitSeconds, nullptr, &error);
  g_object_unref(source);
  if (!client) return Fail(error, why, "the address book cannot be opened");
  GSList* contacts = nullptr;
  gboolean read = f.getContacts(client, kEveryContact, &contacts, nullptr, &error);
  // The listed contacts carry their own references and outlast the client.
  g_object_unref(client);
  if (!read) return Fail(error, why, "the contacts cannot be read");
  for (GSList* c = contacts; c; c = c->next) {
    char* text = f.toString(G_OBJECT(c->data), kVCard30);
    // A contact that gives no text is skipped without failing the read; g_free accepts null.
    if (text) cards->emplace_back(text);
    g_free(text);
  }
  // Releases the list cells and the reference held on each contact.
  g_slist_free_full(contacts, g_object_unref);
  return ESystemContacts::read;
}
