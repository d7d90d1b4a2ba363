// The label document kept aside when the desktop ended the program and nobody could be asked
// about its changes: a copy of the document in the autosave folder ("Document.lbl"), and a
// record of what it was ("Document.info": the name's length (u8) and Mac Roman name, then the
// UTF-8 path of its own file, empty for an untitled document). One document at most is kept.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"

class CTesseDoc;

struct AutosavedDocument {
  FSSpec copy;                // the copy in the autosave folder
  Str63 name = {0};           // the document's name
  std::optional<FSSpec> own;  // its own file, when it had one
};

// Keeps the document aside in place of the one kept before; false when it was not written whole.
bool KeepDocumentAside(CTesseDoc& document);
// The document kept aside, when there is one whole.
std::optional<AutosavedDocument> FindDocumentAside();
// Opens the copy into a new document (built, no file yet): its changes shown, named and saved as
// the document it was. The copy is discarded once open; false (the copy kept) when it does not
// open, and the caller discards the document.
bool OpenDocumentAside(CTesseDoc& document, const AutosavedDocument& aside);
// Removes the copy and its record.
void DiscardDocumentAside();
// The record's bytes as written, and read back; false for bytes no writer makes.
std::vector<uint8_t> EncodeAsideRecord(ConstStr255Param name, const std::string& ownPath);
bool DecodeAsideRecord(const std::vector<uint8_t>& bytes, Str63 name, std::string* ownPath);
