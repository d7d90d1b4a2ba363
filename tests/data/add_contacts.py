"""Adds the vCards of the file named on the command line to the built-in address book of the
contacts service on the session bus."""
import sys

import gi

gi.require_version("EDataServer", "1.2")
gi.require_version("EBook", "1.2")
gi.require_version("EBookContacts", "1.2")
from gi.repository import EBook, EBookContacts, EDataServer  # noqa: E402

registry = EDataServer.SourceRegistry.new_sync(None)
client = EBook.BookClient.connect_sync(registry.ref_builtin_address_book(), 1, None)
text = open(sys.argv[1], encoding="utf-8").read()
for card in ["BEGIN:VCARD" + c for c in text.split("BEGIN:VCARD")[1:]]:
    contact = EBookContacts.Contact.new_from_vcard(card.strip())
    client.add_contact_sync(contact, EBookContacts.BookOperationFlags.NONE, None)
