// The table of the address exchange formats: what the database's import and export need to
// know of each (its number in the export dialog, its name ending, its content test, its reader
// and its writer). Every place that asks "which format?" reads this table.
#pragma once
#include <memory>
#include <span>
#include <string_view>

#include "addressbook/exchange/ByteSource.h"
#include "addressbook/exchange/ExchangeReader.h"
#include "addressbook/exchange/ExchangeWriter.h"
#include "foundation/ExchangeContent.h"

// Which fields an export writes.
enum class EExportFields {
  exportView,  // the export view's fields the configuration has checked, the memos always
  all,         // every field
};

struct TExchangeFormat {
  short exportFormat;  // the export dialog's format number
  std::string_view name;
  std::string_view extension;  // without its dot
  bool (*isHead)(std::string_view head);
  std::unique_ptr<ExchangeReader> (*makeReader)(ByteSource& source,
                                                const TExchangeContext& context);
  std::unique_ptr<ExchangeWriter> (*makeWriter)(const TExchangeContext& context);
  EExportFields fields;
};


std::span<const TExchangeFormat> ExchangeFormats();
// Null for a number no format has.
const TExchangeFormat* ExchangeFormatNumbered(short exportFormat);
// The format of a file: vCard or LDIF by its name's ending (ignoring case), else by its first
// bytes; any other file is delimited text.
const TExchangeFormat* ExchangeFormatForFile(std::string_view fileName, std::string_view head);
