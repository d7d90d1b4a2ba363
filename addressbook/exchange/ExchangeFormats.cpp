#include "addressbook/exchange/ExchangeFormats.h"

#include "addressbook/exchange/CExportText.h"
#include "addressbook/exchange/CImportLDIF.h"
#include "addressbook/exchange/CImportText.h"
#include "addressbook/exchange/CImportVCard.h"
#include "addressbook/exchange/CLDIF.h"
#include "addressbook/exchange/CVCard.h"
#include "addressbook/exchange/ExchangeText.h"
#include "foundation/ExchangeContent.h"

namespace {

template <typename Reader>
std::unique_ptr<ExchangeReader> MakeReader(ByteSource& source, const TExchangeContext& context) {
  return std::make_unique<Reader>(source, context);
}

template <typename Writer>
std::unique_ptr<ExchangeWriter> MakeWriter(const TExchangeContext&) {
  return std::make_unique<Writer>();
}

std::unique_ptr<ExchangeWriter> MakeTextWriter(const TExchangeContext& context) {
  return std::make_unique<CExportText>(context);
}

// Delimited text has no mark of its own: it is what a file of no other format is read as.
bool NeverHead(std::string_view) { return false; }

const TExchangeFormat kFormats[] = {
    {kExportVCard, "vCard", "vcf", IsVCardHead, MakeReader<CImportVCard>, MakeWriter<CVCard>,
     EExportFields::exportView},
    {kExportLDIF, "LDIF", "ldif", IsLDIFHead, MakeReader<CImportLDIF>, MakeWriter<CLDIF>,
     EExportFields::all},
    {kExportText, "text", "txt", NeverHead, MakeReader<CImportText>, MakeTextWriter,
     EExportFields::all},
};

}  // namespace

std::span<const TExchangeFormat> ExchangeFormats() { return kFormats; }

const TExchangeFormat* ExchangeFormatNumbered(short exportFormat) {
  for (const TExchangeFormat& f : kFormats)
    if (f.exportFormat == exportFormat) return &f;
  return nullptr;
}

const TExchangeFormat* ExchangeFormatForFile(std::string_view fileName, std::string_view head) {
  size_t dot = fileName.rfind('.');
  std::string_view extension = dot == std::string_view::npos ? "" : fileName.substr(dot + 1);
  for (const TExchangeFormat& f : kFormats)
    if (f.exportFormat != kExportText && EqualNoCase(extension, f.extension)) return &f;
  for (const TExchangeFormat& f : kFormats)
    if (f.isHead(head)) return &f;
  return ExchangeFormatNumbered(kExportText);
}
