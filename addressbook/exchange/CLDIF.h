// The LDIF format (RFC 2849, version 1): one record written as an entry of attribute lines, and
// one entry read back. Values that are no safe string go as Base64 of their UTF-8, the picture
// always; the distinguished name is escaped (RFC 4514). The old form this program once wrote
// (user fields under the database's names, category names as options of "xcategories", the
// note as "Note", Mac Roman bytes) is read too.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "addressbook/exchange/ExchangeReader.h"
#include "addressbook/exchange/ExchangeWriter.h"

// How a value is written.
enum ETagMode : short {
  kTagPlain = 0,   // text that is never more than a date or digits
  kTagText = 1,    // text
  kTagURL = 2,     // read with ":<"; never fetched
  kTagBinary = 3,  // bytes, always Base64, with the option ";binary"
};

// An attribute line: description (type and options), value (UTF-8 text or bytes) and mode.
struct TLDIFTag {
  std::string name;
  std::string value;
  ETagMode mode = kTagText;
};

// A field's attribute.
struct TLDIFAttribute {
  SInt32 fieldID;
  const char* attribute;
  ETagMode mode;
};

class CLDIF : public ExchangeWriter {
 public:
  // The attributes written, one per field in field order; reading knows a few more names.
  static std::span<const TLDIFAttribute> name2Tag();

  void WriteHeader(std::string& out) override;
  void WriteRecord(const TExchangeRecord& record, SInt32 row, std::string& out) override;

  // The entry's tags, distinguished name first, as WriteRecord writes them.
  static std::vector<TLDIFTag> prepareTags(const TExchangeRecord& record, SInt32 row);
  // "name: value" for a safe string (RFC 2849), else "name:: " and Base64; folded at 76.
  static void writeTag(const TLDIFTag& tag, std::string& out);
  // A value of a distinguished name with RFC 4514's escapes.
  static std::string EscapeDNValue(std::string_view utf8);

  // Fills `record` from an entry's unfolded lines, comments left out, its "dn" line first.
  // False for an entry that cannot be taken: a damaged Base64 value, or a change record other
  // than an addition.
  static bool ParseEntry(const std::vector<std::string>& lines, const TExchangeContext& context,
                         TExchangeRecord& record);
};
