// The table through which the document starts the inspector dialogs and applies their records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/DocumentDialogs.h"

namespace {

// Registers small recording functions under command or layout numbers, then calls Start and End
// and checks the answers and the log in gCalls. Registrations belong to DocumentDialogs rather
// than to a test object, so each test uses numbers of its own. Tests that read the log clear it
// first.
std::vector<std::string> gCalls;
// A made-up address that serves only as an identity: the functions here compare or ignore it, and
// must not dereference it.
CTesseDoc* const kDocument = reinterpret_cast<CTesseDoc*>(0x1000);

MessageT StartTabs(CTesseDoc* document) {
  gCalls.push_back(document == kDocument ? "tabs" : "tabs without the document");
  return msg_OK;
}
MessageT StartAlign(CTesseDoc*) {
  gCalls.push_back("align");
  return msg_Cancel;
}
void EndCharInfo(CTesseDoc*, void* record) {
  gCalls.push_back("char info " + std::to_string(*static_cast<int*>(record)));
}
void EndGuides(CTesseDoc*, void*) { gCalls.push_back("guides"); }

TEST(DocumentDialogs, StartersAnswerTheirCommandAndEndsTheirLayout) {
  DocumentDialogs::AddStarter(21001, StartTabs);
  DocumentDialogs::AddStarter(21301, StartAlign);
  DocumentDialogs::AddEnd(5002, EndCharInfo);
  DocumentDialogs::AddEnd(5024, EndGuides);
  gCalls.clear();

  MessageT result = msg_Nothing;
  EXPECT_TRUE(DocumentDialogs::Start(21001, kDocument, &result));
  EXPECT_EQ(result, msg_OK);
  EXPECT_TRUE(DocumentDialogs::Start(21301, kDocument, &result));
  EXPECT_EQ(result, msg_Cancel);
  int record = 7;
  EXPECT_TRUE(DocumentDialogs::End(5002, kDocument, &record));
  // A starter's command is not an end's layout number, nor the other way round.
  EXPECT_FALSE(DocumentDialogs::End(21001, kDocument, &record));
  result = msg_Nothing;
  // With no starter under 5024, the result stays as the caller set it.
  EXPECT_FALSE(DocumentDialogs::Start(5024, kDocument, &result));
  EXPECT_EQ(result, msg_Nothing);
  // "guides" is absent, so the failed Start did not fall through to the end registered under 5024.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"tabs", "align", "char info 7"}));
}

bool RefuseOddRecords(CTesseDoc*, void* record) { return *static_cast<int*>(record) % 2 == 0; }

TEST(DocumentDialogs, ARefusableEndSaysWhetherItTookTheRecord) {
  DocumentDialogs::AddEnd(5004, RefuseOddRecords);
  EXPECT_TRUE(DocumentDialogs::HasEnd(5004));
  const struct {
    int record;
    bool accepted;
  } cases[] = {{2, true}, {3, false}};
  for (const auto& c : cases) {
    int record = c.record;
    // Starts as the opposite of the expected answer, so End has to write it. The return value only
    // says that an entry was found, and is true even for the refused 3.
    bool accepted = !c.accepted;
    EXPECT_TRUE(DocumentDialogs::End(5004, kDocument, &record, &accepted));
    EXPECT_EQ(accepted, c.accepted) << c.record;
  }
  // A plain end always takes its record, and replaces the refusable one.
  DocumentDialogs::AddEnd(5004, EndGuides);
  int record = 3;
  bool accepted = false;
  EXPECT_TRUE(DocumentDialogs::End(5004, kDocument, &record, &accepted));
  EXPECT_TRUE(accepted);
}

TEST(DocumentDialogs, ALaterEntryReplacesTheEarlierOne) {
  DocumentDialogs::AddStarter(21002, StartTabs);
  DocumentDialogs::AddStarter(21002, StartAlign);
  gCalls.clear();
  MessageT result = msg_Nothing;
  EXPECT_TRUE(DocumentDialogs::Start(21002, kDocument, &result));
  // A single call shows that the second registration replaces the first instead of running after
  // it.
  EXPECT_EQ(gCalls, std::vector<std::string>{"align"});
}

}  // namespace
