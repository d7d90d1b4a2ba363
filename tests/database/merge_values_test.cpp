#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseTestSupport.h"
#include "database/ActiveBase.h"
#include "database/MergeContext.h"
#include "database/MergeValues.h"
#include "database/PreferenceResources.h"
#include "database/QWBaseDocument.h"
#include "database/QWRecord.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

using namespace basetest;

namespace {

void SetSample(SInt32 id, const std::string& value) {
  Str255 text;
  SetText(text, value);
  BaseFieldID2Preview(id, 1, text);
}

TEST(DeliveryPoint, TakesTheLastTwoDigitsOfTheHouseOrBoxNumber) {
  struct Case {
    const char* street;
    const char* city;
    const char* point;
  };
  const Case cases[] = {
      {"123 Main St", "Springfield", "23"},
      {"5 Oak Road", "", "05"},
      {"123B Elm Street", "", "23"},
      {"PO BOX 4567", "", "67"},
      {"Main", "", "99"},
      {"Main Street", "", "99"},
      {"123 Main St", "APO", "99"},
      {"123 Main St", "fpo AE", "99"},
      {"", "", "99"},
      {"12/14 Main St", "", "99"},
      {"  77 Lane", "", "77"},
      {"5A 12 Main", "", "12"},
      {"123-45 Park Ave", "", "45"},
      {"Rural Route BOX 9 Road", "", "09"},
  };
  for (const Case& c : cases) {
    Str255 street, city, out;
    SetText(street, c.street);
    SetText(city, c.city);
    FindLast2Num(street, city, out);
    EXPECT_EQ(PToStd(out), c.point) << c.street << " / " << c.city;
  }
}

TEST(Postnet, DigitsOfTheSampleZipCode) {
  struct Case {
    const char* zip;
    const char* street;
    const char* digits;
  };
  const Case cases[] = {
      {"12345-6789", "123 Main St", "12345678923"},
      {"12345", "123 Main St", "12345"},
      {"1234567", "123 Main St", ""},
      {"", "123 Main St", ""},
      {"12345-6789", "", "12345678999"},
      {"12345-6789-01", "5 Oak Road", "12345678901"},
  };
  for (const Case& c : cases) {
    SetSample(kFieldZipCode, c.zip);
    SetSample(kFieldStreet, c.street);
    SetSample(kFieldCity, "Springfield");
    Str255 out;
    GetPostnet(nullptr, out);
    EXPECT_EQ(PToStd(out), c.digits) << c.zip;
    BaseFieldID2Preview(kFieldPostnet, 0, out);
    EXPECT_EQ(PToStd(out), c.digits) << c.zip;
  }
}

class MergeSources : public ::testing::Test {
 protected:
  void SetUp() override {
    db.Create();
    doc.base = db.base.get();
    Add("Doe", "12345-6789", "123 Main St", "20240131");
    Add("Roe", "54321", "9 Elm St", "");
    db.base->SetSortField(TBaseSort{});
    db.Rebuild();
    UActiveBase::sActiveBase = &doc;
    SetSample(kFieldLastName, "Sample");
    SetSample(kFieldZipCode, "99999");
  }
  void TearDown() override {
    UActiveBase::sActiveBase = nullptr;
    UActiveBase::itsPreview = UActiveBase::itsBulkMail = false;
  }
  void Add(const char* last, const char* zip, const char* street, const char* date) {
    db.base->Read(-1, -1, false, false);
    SetField(db.base->Current(), kFieldLastName, last);
    SetField(db.base->Current(), kFieldZipCode, zip);
    SetField(db.base->Current(), kFieldStreet, street);
    SetField(db.base->Current(), kFieldDate, date);
    ASSERT_EQ(db.base->Update(false, false), kUpdateAppended);
  }
  // The value from the active database's work record, or the sample without one.
  static std::string Merge(short id) {
    return Merge(MergeContext::OfActiveBase(nullptr, false), id);
  }
  static std::string Merge(const MergeContext& merge, short id) {
    Str255 out;
    merge.GetField(id, out);
    return PToStd(out);
  }
  static std::string Block(const MergeContext& merge, short id) {
    Handle block = merge.GetFieldBlock(id);
    if (!block) return "(none)";
    std::string text(*block, size_t(GetHandleSize(block)));
    DisposeHandle(block);
    return text;
  }
  TestBase db;
  FakeBaseDocument doc;
};

TEST_F(MergeSources, DatabaseSampleAndUnknownFields) {
  EXPECT_EQ(Merge(kFieldLastName), "Doe");
  EXPECT_EQ(Merge(kFieldPostnet), "12345678923");
  EXPECT_EQ(Merge(kFieldDeliveryPoint), "23");
  EXPECT_EQ(Merge(kFieldDate), "01/31/2024");  // packed date in the database's order
  EXPECT_EQ(Merge(150), "");                   // neither a catalogue field nor 100

  // A context without a record answers from the sample, an active database or not.
  const MergeContext sample;
  EXPECT_EQ(Merge(sample, kFieldLastName), "Sample");
  EXPECT_EQ(Merge(sample, kFieldPostnet), "99999");
  EXPECT_EQ(Merge(sample, 150), "[???]");

  // The preview flag hides the database from everybody but the merge lookups.
  UActiveBase::itsPreview = true;
  EXPECT_EQ(UActiveBase::GetActiveBase(), nullptr);
  EXPECT_EQ(Merge(kFieldLastName), "Doe");
  UActiveBase::itsPreview = false;

  UActiveBase::sActiveBase = nullptr;
  EXPECT_EQ(Merge(kFieldLastName), "Sample");
  EXPECT_EQ(Block(MergeContext::OfActiveBase(nullptr, false), kFieldLastName), "Sample");
  SetSample(kFieldCompany, "");
  EXPECT_EQ(Block(sample, kFieldCompany), "(none)");
}

// A record on its own, as a frame test gives one: no database, dates in the record's format.
TEST(MergeContextOfARecord, ReadsTheRecordInItsDateFormat) {
  CQWRecord record;
  SetField(record, kFieldLastName, "Lee  ");
  SetField(record, kFieldZipCode, "54321");
  SetField(record, kFieldDate, "20240131");
  const MergeContext merge(&record, nullptr, true);
  EXPECT_TRUE(merge.IsPrinting());
  Str255 out;
  EXPECT_TRUE(merge.GetField(kFieldLastName, out));
  EXPECT_EQ(PToStd(out), "Lee");  // trailing spaces go
  EXPECT_TRUE(merge.GetField(kFieldPostnet, out));
  EXPECT_EQ(PToStd(out), "54321");
  EXPECT_FALSE(merge.GetField(150, out));
  EXPECT_EQ(PToStd(out), "");
  const struct {
    SInt32 format;
    const char* date;
    bool zipDigitsOnly;
  } cases[] = {{0, "01/31/2024", true}, {1, "31/01/2024", false}};
  for (const auto& c : cases) {
    record.SetDateFormat(c.format);
    merge.GetField(kFieldDate, out);
    EXPECT_EQ(PToStd(out), c.date) << c.format;
    EXPECT_EQ(merge.ZipDigitsOnly(), c.zipDigitsOnly) << c.format;
  }
  EXPECT_FALSE(MergeContext().ZipDigitsOnly()) << "the sample keeps its ZIP code as typed";
}

TEST_F(MergeSources, GoToRecordMovesTheWorkRecordWithinTheRows) {
  EXPECT_EQ(UActiveBase::GoToRecord(1), 1);
  EXPECT_EQ(Merge(kFieldLastName), "Roe");
  EXPECT_EQ(Merge(kFieldPostnet), "54321");
  EXPECT_EQ(UActiveBase::GoToRecord(-1), 0);
  EXPECT_EQ(UActiveBase::GoToRecord(2), 0);
  EXPECT_EQ(Merge(kFieldLastName), "Roe");
  EXPECT_EQ(UActiveBase::GetNumRecords(), 2);
  EXPECT_EQ(Block(MergeContext::OfActiveBase(nullptr, false), kFieldPostnet), "54321");
}

TEST(Registry, TenSlotsAndTheBulkMailRequest) {
  std::vector<FakeBaseDocument> docs(11);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(UActiveBase::AddBaseDoc(&docs[size_t(i)]), i);
  EXPECT_EQ(UActiveBase::AddBaseDoc(&docs[10]), -1);
  EXPECT_EQ(UActiveBase::DeleteBaseDoc(&docs[10]), 0);
  EXPECT_EQ(UActiveBase::DeleteBaseDoc(&docs[3]), 1);
  EXPECT_EQ(UActiveBase::AddBaseDoc(&docs[10]), 3);
  for (FakeBaseDocument& d : docs) UActiveBase::DeleteBaseDoc(&d);

  EXPECT_EQ(UActiveBase::SortBulkMail(), 0);
  UActiveBase::itsBulkMail = true;
  EXPECT_EQ(UActiveBase::SortBulkMail(), 1);  // no active database
  docs[0].sortResult = 7;
  UActiveBase::sActiveBase = &docs[0];
  EXPECT_EQ(UActiveBase::SortBulkMail(), 7);
  UActiveBase::sActiveBase = nullptr;
  UActiveBase::itsBulkMail = false;
}

// The listener hears of each change of the active database, and of nothing else.
int gActiveBaseChanges = 0;

TEST(Registry, TellsItsListenerWhenAnotherDatabaseBecomesActive) {
  std::vector<FakeBaseDocument> docs(2);
  gActiveBaseChanges = 0;
  UActiveBase::SetChangeListener([] { ++gActiveBaseChanges; });
  UActiveBase::SetActiveBaseDoc(&docs[0]);
  UActiveBase::SetActiveBaseDoc(&docs[0]);  // activated again: no change
  EXPECT_EQ(gActiveBaseChanges, 1);
  UActiveBase::SetActiveBaseDoc(&docs[1]);
  UActiveBase::SetActiveBaseDoc(nullptr);
  EXPECT_EQ(gActiveBaseChanges, 3);
  EXPECT_EQ(UActiveBase::sActiveBase, nullptr);
  UActiveBase::SetChangeListener(nullptr);
  UActiveBase::SetActiveBaseDoc(&docs[0]);  // none installed: the registry alone changes
  EXPECT_EQ(UActiveBase::sActiveBase, &docs[0]);
  UActiveBase::SetActiveBaseDoc(nullptr);
}

TEST(PreviewSample, StoresAndLoadsTheSampleValues) {
  MemoryPreferences prefs;
  SetPreferenceResources(&prefs);
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) SetSample(id, "");
  SetSample(kFieldLastName, "Mustermann   ");
  SetSample(kFieldState, "Bavaria");  // longer than the field's 4 characters
  SetSample(kFieldUser6, "Not kept");
  EXPECT_EQ(InitPreview(kPreviewFirstResource, 1), noErr);
  EXPECT_EQ(prefs.store.size(), 23u);
  EXPECT_EQ(prefs.names[kPreviewFirstResource], "Preview");
  for (SInt32 id = 1; id <= kBaseFieldCount; ++id) SetSample(id, "x");
  EXPECT_EQ(InitPreview(kPreviewFirstResource, 0), 0);
  Str255 out;
  BaseFieldID2Preview(kFieldLastName, 0, out);
  EXPECT_EQ(PToStd(out), "Mustermann");
  BaseFieldID2Preview(kFieldState, 0, out);
  EXPECT_EQ(PToStd(out), "Bava");
  BaseFieldID2Preview(kFieldUser6, 0, out);
  EXPECT_EQ(PToStd(out), "x");  // never stored
  BaseFieldID2Preview(kFieldCompany, 0, out);
  EXPECT_EQ(PToStd(out), "");

  // A missing resource is made, empty.
  prefs.store.erase({FourCC("STR "), SInt16(kPreviewFirstResource + kFieldCity - 1)});
  EXPECT_EQ(InitPreview(kPreviewFirstResource, 0), 0);
  BaseFieldID2Preview(kFieldCity, 0, out);
  EXPECT_EQ(PToStd(out), "");
  EXPECT_EQ(prefs.store.size(), 23u);
  SetPreferenceResources(nullptr);
}

}  // namespace
