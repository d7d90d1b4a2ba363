// The database document as the database window's panes see it, over a real engine and
// database file (basetest::TestBase): records are added the way the window adds them, and what
// the panes ask of the document is recorded.
#pragma once
#include <string>
#include <vector>

#include "addressbook/CQWBaseWnd.h"
#include "addressbook/CQWBrowser.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/CQWShowCR.h"
#include "addressbook/QWBaseWindowDocument.h"
#include "database/BaseTestSupport.h"
#include "framework/Broadcaster.h"
#include "framework/Layout.h"
#include "platform/Resources.h"

namespace basewindowtest {

class FakeBaseWindowDocument : public QWBaseWindowDocument {
 public:
  // A new database with `records` records named "Name 000", "Name 001", ... in that order,
  // in date order `dateOrder`.
  explicit FakeBaseWindowDocument(int records = 0, SInt32 dateOrder = 0) {
    db.Create();
    db.cfg.dateFormat = dateOrder;
    db.base->SetDateFormat(dateOrder);
    for (int i = 0; i < records; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "Name %03d", i % 1000);
      basetest::TestRecord record;
      record.first = "First";
      record.last = name;
      basetest::AppendRecord(*db.base, record, true);
    }
    db.Rebuild();
  }

  void DamageBaseCfg(SInt16) override { db.cfg.prefix.damaged = 1; }
  SInt32 GetFFindFieldsOrder(SInt32 n) override { return n; }
  CQWBase* GetBase() override { return db.base.get(); }
  SInt32 GetRowCount() override { return db.base->GetNumRecords(); }
  short SortBase(short, short) override { return 0; }
  const Str31* GetUserFieldNames() override {
    for (int i = 0; i < 6; ++i) std::memcpy(userNames[i], db.cfg.names[size_t(i)].data(), 32);
    return userNames;
  }
  TBaseData& GetBaseData() override { return db.cfg; }
  SInt32 GetEntryRow() override { return entryRow; }
  void GetEntryText(SInt32 fieldID, Str255 outText) override {
    StdToP(fieldID == entryField ? entryText : std::string(), outText);
  }
  Commander* Get1EditTarget() override { return editTarget; }
  void ChangeStatusTool(SInt16 kind) override { calls.push_back("ChangeStatusTool " + std::to_string(kind)); }
  void UpdateRecord(SInt16 flag) override { calls.push_back("UpdateRecord " + std::to_string(flag)); }
  void CloseFindDialog() override { calls.push_back("CloseFindDialog"); }
  void NotifyUndo() override { calls.push_back("NotifyUndo"); }

  basetest::TestBase db;
  Str31 userNames[6] = {};
  SInt32 entryRow = -1;
  SInt32 entryField = 0;
  std::string entryText;
  Commander* editTarget = nullptr;
  std::vector<std::string> calls;
};

// The messages a pane broadcast, in order, with the pane id of those that carry one.
class MessageLog : public Listener {
 public:
  void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
  std::vector<MessageT> messages;
};

// The database view of layout 7002 built as the database document builds it, inside `main`,
// shown and connected to `doc`: the list with its rows, the counters, every editor with its
// field's maximum (and `listener`, when given, listening to the list and the editors). Null
// when the layout cannot be built.
inline CQWBaseWnd* BuildDatabaseView(View* main, Commander* super, FakeBaseWindowDocument& doc,
                                     Listener* listener = nullptr) {
  Handle layout = GetResource(kLayoutResType, 7002);
  if (!layout) return nullptr;
  std::string error;
  Pane* root = BuildLayoutFromBytes(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(*layout), GetHandleSize(layout)),
      super, &error);
  auto* view = dynamic_cast<CQWBaseWnd*>(root);
  if (!view) {
    delete root;
    return nullptr;
  }
  view->PutInside(main);
  view->SetDocument(&doc);
  if (auto* list = view->FindPane<CQWBrowser>(2860)) {
    list->SetDocument(&doc);
    list->SetBase(doc.GetBase());
    list->AddRecord(doc.GetRowCount());
    if (listener) list->AddListener(listener);
  }
  for (PaneIDT id : {4851, 4852, 4853})
    if (auto* counter = view->FindPane<CQWShowCR>(id)) counter->SetDocument(&doc);
  for (PaneIDT id = 2802; id <= 2826; ++id)
    if (auto* editor = view->FindPane<CQWEditText>(id)) {
      editor->SetDocument(&doc);
      editor->SetMaxChars(SInt16(BaseFieldID2Len(EditID2BaseFieldID(short(id)))));
      if (listener) editor->AddListener(listener);
    }
  view->Show();
  return view;
}

}  // namespace basewindowtest
