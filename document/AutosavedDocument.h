// The label documents kept aside when the desktop ended the program before anybody answered
// for their changes: each a copy in the autosave folder ("Document.lbl", then "Document-2.lbl",
// "Document-3.lbl" ...) and a record of what it was beside it ("Document.info",
// "Document-2.info" ...: the name's length (u8) and Mac Roman name, then the UTF-8 path of its
// own file, empty for an untitled document). A copy is never written over another: each stays
// until it is opened or discarded.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

class CTesseDoc;

struct AutosavedDocument {
  int slot = 1;               // 1 for "Document.lbl", n for "Document-n.lbl"
  FSSpec copy;                // the copy in the autosave folder
  Str63 name = {0};           // the document's name
  std::optional<FSSpec> own;  // its own file, when it had one
};

constexpr int kMaxDocumentsAside = 99;

// Keeps the document aside in the first slot without a copy; the slot, or 0 when the copy was
// not written whole or every slot holds one.
int KeepDocumentAside(CTesseDoc& document);
// The documents kept aside whole, by slot.
std::vector<AutosavedDocument> FindDocumentsAside();
// Opens the copy into a new document (built, no file yet): its changes shown, named and saved as
// the document it was. The copy is discarded once open; false (the copy kept) when it does not
// open, and the caller discards the document.
bool OpenDocumentAside(CTesseDoc& document, const AutosavedDocument& aside);
// Removes the copy of `slot` and its record.
void DiscardDocumentAside(int slot);
// The record's bytes as written, and read back; false for bytes no writer makes.
std::vector<uint8_t> EncodeAsideRecord(ConstStr255Param name, const std::string& ownPath);
bool DecodeAsideRecord(const std::vector<uint8_t>& bytes, Str63 name, std::string* ownPath);
