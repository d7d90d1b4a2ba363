#include "addressbook/exchange/ExchangeFormats.h"

#include "addressbook/exchange/CImportLDIF.h"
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
std::unique_ptr<ExchangeWriter> MakeWriter() {
  return std::make_unique<Writer>();
}

const TExchangeFormat kFormats[] = {
    {kExportVCard, "vCard", "vcf", IsVCardHead, MakeReader<CImportVCard>, MakeWriter<CVCard>,
     EExportFields::exportView},
    {kExportLDIF, "LDIF", "ldif", IsLDIFHead, MakeReader<CImportLDIF>, MakeWriter<CLDIF>,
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
    if (EqualNoCase(extension, f.extension)) return &f;
  for (const TExchangeFormat& f : kFormats)
    if (f.isHead(head)) return &f;
  return nullptr;
}
