// The database document's two memo panes: the record's picture (110) and note (111), moved
// between the current record's memos and the panes through the memo accessors.
#include "addressbook/CMemoTextView.h"
#include "addressbook/CPicture.h"
#include "addressbook/CQWBaseDoc.h"
#include "addressbook/CQWBaseWnd.h"
#include "database/FieldCatalogue.h"
#include "database/MemoFile.h"
#include "platform/Memory.h"

namespace {

constexpr PaneIDT kPicturePane = 110, kNotePane = 111;

}  // namespace

void CQWBaseDoc::AttachMemoPanes() {
  auto* picture = itsView->FindPane<CPicture>(kPicturePane);
  auto* note = itsView->FindPane<CMemoTextView>(kNotePane);
  itsMemos = CQWMemoPanes(picture, note);
  // Each pane is entered like a field editor when its field has a place in the fill order.
  for (auto [fieldID, commander, broadcaster] :
       {std::tuple<SInt32, Commander*, Broadcaster*>{kFieldImage, picture, picture},
        std::tuple<SInt32, Commander*, Broadcaster*>{kFieldNote, note, note}}) {
    if (!commander) continue;
    broadcaster->AddListener(this);
    const TBaseFieldAttr* attr = getBaseFieldAttr(fieldID);
    if (attr && attr->orderV4 > 0) itsFieldTargets[size_t(fieldID - 1)] = commander;
  }
}

void CQWBaseDoc::ShowMemos() {
  CQWRecord& record = itsBase->Current();
  SInt32 kind = 0;
  OSType type = 0;
  Handle picture = record.getMemo(kFieldImage, &kind, &type);
  // A link to a block of the wrong kind was cleared: the record is stored without it.
  if (kind == kMemoWrongKind) itsChanged = true;
  itsMemos.SetMemoPict(picture, SInt32(type), picture != nullptr);
  if (picture) DisposeHandle(picture);
  Handle note = record.getMemo(kFieldNote, &kind, &type);
  if (kind == kMemoWrongKind) itsChanged = true;
  itsMemos.SetMemoText(note, SInt32(type), note != nullptr);
  if (note) DisposeHandle(note);
}

void CQWBaseDoc::TakeMemos() {
  CQWRecord& record = itsBase->Current();
  SInt32 type = 0;
  if (itsMemos.IsChangeMemoPict()) {
    Handle picture = itsMemos.GetMemoPict(&type);
    record.setMemo(kFieldImage, picture, kMemoPicture, OSType(type));
    if (picture) DisposeHandle(picture);
  }
  if (itsMemos.IsChangeMemoText()) {
    Handle note = itsMemos.GetMemoText(&type);
    record.setMemo(kFieldNote, note, kMemoText, OSType(type));
    if (note) DisposeHandle(note);
  }
}

void CQWBaseDoc::EmptyMemos() {
  itsMemos.EmptyMemoPict();
  itsMemos.EmptyMemoText();
}
