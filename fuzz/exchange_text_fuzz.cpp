// The exchange's decoders from outside bytes: quoted-printable, Base64, the content tests and
// the file text to Mac Roman.
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "addressbook/exchange/CBase64.h"
#include "addressbook/exchange/ExchangeText.h"
#include "addressbook/exchange/Z_CQuoted.h"
#include "foundation/ExchangeContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string out;
  CBase64::Decode(bytes, &out);
  Z_CQuoted::Decode(bytes);
  IsVCardHead(bytes);
  IsLDIFHead(bytes);
  TextFromFile(bytes);
  PackedDateFromFile(bytes, 1);
  return 0;
}
