// address_book_import PATH: makes a new database at PATH and appends the desktop's address book
// to it as the database's address-book import does, then prints "imported N", the category
// names ("category K NAME", 1 to 14) and each record's mapped fields (Date, FirstName,
// LastName, Title, Company, Street, City, State, ZipCode, Country, PhoneHome, PhoneWork,
// PhoneMobile, PhoneFax, WWW, EMail, Categories as 14 '0'/'1'), tab-separated in UTF-8, in list
// order. Each alert prints "alert ID TEXT". Exits 1 when the database cannot be made.
#include <cstdio>

#include "addressbook/exchange/QWBaseDocExchange.h"
#include "database/BaseConfig.h"
#include "framework/AlertPresenter.h"
#include "platform/MacRoman.h"

namespace {

class PrintedAlerts : public AlertPresenter {
 public:
  short Present(const AlertRequest& request) override {
    std::printf("alert %d %s\n", request.alertId, MacRomanToUtf8(request.text).c_str());
    return 1;
  }
};

constexpr SInt32 kShownFields[] = {
    kFieldDate,      kFieldFirstName, kFieldLastName,  kFieldTitle,       kFieldCompany,
    kFieldStreet,    kFieldCity,      kFieldState,     kFieldZipCode,     kFieldCountry,
    kFieldPhoneHome, kFieldPhoneWork, kFieldPhoneMobile, kFieldPhoneFax, kFieldWWW,
    kFieldEMail};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: address_book_import PATH\n");
    return 2;
  }
  PrintedAlerts alerts;
  SetAlertPresenter(&alerts);
  FSSpec spec;
  FSMakeFSSpecFromPath(argv[1], &spec);
  CQWBase base;
  TBaseData cfg = NewBaseCfg();
  if (base.New(spec) != noErr || SaveBaseCfg(base.GetRefNum(), cfg) != noErr) {
    std::fprintf(stderr, "address_book_import: cannot make %s\n", argv[1]);
    return 1;
  }
  base.SetFirstPosition(kBaseCfgAreaSize);
  base.SetSortField(cfg.sort);
  CImportAddressBook book;
  SInt32 imported = 0;
  short err = ImportAddressBook(base, cfg, book, &imported);
  base.Setup(cfg.viewCategories, cfg.find);
  std::printf("imported %d error %d\n", int(imported), int(err));
  for (int k = 0; k < kCategoryCount; ++k)
    std::printf("category %d %s\n", k + 1,
                MacRomanToUtf8(PToStd(cfg.categoryNames[size_t(k)].data())).c_str());
  for (SInt32 row = 0; row < base.GetNumRecords(); ++row) {
    if ((row == 0 ? base.Go(0, false) : base.Skip(false, 1, true, false)) == -1) break;
    CQWRecord& r = base.Current();
    std::string line;
    for (SInt32 id : kShownFields) {
      Str255 value;
      r.GetField(id, value);
      line += MacRomanToUtf8(PToStd(value)) + "\t";
    }
    for (int i = 0; i < kCategoryCount; ++i) line += r.GetProp() & (SInt32(1) << i) ? '1' : '0';
    std::printf("%s\n", line.c_str());
  }
  base.BasePrefix(0, cfg.prefix);
  SaveBaseCfg(base.GetRefNum(), cfg);
  base.Close(cfg.prefix.indexNotKept != 0, false);
  SetAlertPresenter(nullptr);
  return 0;
}
