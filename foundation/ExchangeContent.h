// Content tests of the address exchange files: whether a file's first bytes are those of a
// vCard or an LDIF file, whatever its name. The import file chooser and the database's import
// both ask them.
#pragma once
#include <string>
#include <string_view>

#include "platform/MacTypes.h"

// The exchange formats by number: the export dialog's choices and the exchange table's formats.
enum : UInt8 { kExportText = 1, kExportVCard = 2, kExportLDIF = 3 };

// Bytes a content test looks at.
constexpr size_t kExchangeHeadSize = 512;

// "BEGIN:VCARD" in any case, after a byte-order mark and blank lines; UTF-16 files too.
bool IsVCardHead(std::string_view head);
// A "version: 1" line before anything but comments and blank lines.
bool IsLDIFHead(std::string_view head);

// Up to `count` bytes from the start of an open file; its mark stays where it was.
OSErr ReadFileHead(SInt16 refNum, size_t count, std::string* head);
bool TestVCardContent(SInt16 refNum);
bool TestLDIFContent(SInt16 refNum);
