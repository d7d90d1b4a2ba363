#include "support/StandInTools.h"

#include <algorithm>
#include <set>

#include "document/CClipboard.h"
#include "document/CTesseDoc.h"
#include "frames/CFGroup.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"

namespace testsupport {

void StandInTool::Activate(DocumentTool*, SInt32 parameter) { Record("Activate", parameter); }

CFUndef* StandInTool::GetFrame() {
  if (number_ != kArrowTool) return frame;
  return selection.size() == 1 ? selection.front() : nullptr;
}

CFUndef* StandInTool::GetSelectedFrame(SInt16 index) {
  return index >= 0 && size_t(index) < selection.size() ? selection[size_t(index)] : nullptr;
}

void StandInTool::DoKeyDown(const EventRecord& event) {
  Record("DoKeyDown", int(event.message & charCodeMask));
}

bool StandInTool::GetEditMenuStatus(CommandT command) {
  CClipboard* clipboard = GetClipboard();
  switch (command) {
    case cmd_Cut:
    case cmd_Copy:
    case cmd_Clear: return !selection.empty();
    case cmd_Paste: return clipboard && clipboard->IsClipbord(number_ == kTextTool ? 1 : 0);
    case cmd_SelectAll: return doc_->GetCurrPage()->GetFrameCount() > 0;
    default: return false;
  }
}

void StandInTool::DoEditMenu(CommandT command) {
  Record("DoEditMenu", command);
  CClipboard* clipboard = GetClipboard();
  if ((command == cmd_Copy || command == cmd_Cut) && clipboard)
    clipboard->CopyFrame(selection.data(), short(selection.size()), doc_);
  if (command == cmd_Cut || command == cmd_Clear) DeleteSelectedFrames();
  if (command == cmd_Paste && clipboard) clipboard->PasteData(doc_);
  if (command == cmd_SelectAll) {
    std::vector<int> all(size_t(doc_->GetCurrPage()->GetFrameCount()));
    for (size_t i = 0; i < all.size(); ++i) all[i] = int(i);
    SelectPlaces(all);
  }
}

bool StandInTool::GetMenuStatus(Str255 name) {
  static const char kUndo[] = "Undo stand-in";
  name[0] = sizeof kUndo - 1;
  std::copy_n(kUndo, name[0], name + 1);
  return undoEnabled;
}

SInt16 StandInTool::GetFrameType() {
  if (selection.empty()) return 0;
  const SInt16 kind = selection.front()->GetFrameType();
  for (CFUndef* f : selection)
    if (f->GetFrameType() != kind) return 0;
  return kind;
}

void StandInTool::DeleteSelectedFrames() {
  for (CFUndef* f : selection) doc_->DeleteFrame(f);
  ClearSelection();
}

void StandInTool::SetGroup(UInt16 group) {
  for (CFUndef* f : selection) f->SetGroup(group);
}

void StandInTool::UnGroup() {
  if (!groupFrame) return;
  const SInt32 group = groupFrame->GetFrameNumber();
  CCurrPage* page = doc_->GetCurrPage();
  for (SInt16 i = 0; i < page->GetFrameCount(); ++i)
    if (page->GetFrame(i)->GetGroup(-1) == group) page->GetFrame(i)->UnGroup();
  groupFrame = nullptr;
}

void StandInTool::ClearSelection() {
  selection.clear();
  groupFrame = nullptr;
}

void StandInTool::Move(Point& offset, UInt8, UInt8) {
  for (CFUndef* f : selection) f->Move(offset, 0, 1);
}

void StandInTool::ScaleFRI(UInt8 withClip) {
  for (CFUndef* f : selection) f->ScaleFRI(withClip);
}

void StandInTool::MakeNewGroupFrame() {
  std::set<SInt32> groups;
  for (CFUndef* f : selection)
    for (SInt16 i = 0; i < f->GetCountGroup(); ++i) groups.insert(f->GetGroup(i));
  std::vector<CFUndef*> made;
  for (SInt32 old : groups) {
    CFUndef* group = doc_->AddFrame(kFrameGroup);
    if (!group) break;
    for (CFUndef* f : selection) f->ChangeGroup(old, group->GetFrameNumber());
    made.push_back(group);
  }
  for (CFUndef* group : made)
    if (auto* g = dynamic_cast<CFGroup*>(group)) g->MakeGroupRI();
}

void StandInTool::PasteText(Handle text, bool styled) {
  Record("PasteText", GetHandleSize(text), int(styled));
}

void StandInTool::SetColumns(const UInt8* columns) {
  std::string line = "SetColumns";
  for (int i = 0; i < 7; ++i) line += " " + std::to_string(columns[i]);
  calls.push_back(line);
}

void StandInTool::SelectPlaces(const std::vector<int>& places) {
  ClearSelection();
  CCurrPage* page = doc_->GetCurrPage();
  for (int place : places)
    if (place >= 0 && place < page->GetFrameCount())
      selection.push_back(page->GetFrame(SInt16(place)));
}

std::unique_ptr<DocumentTool> MakeStandInTool(CTesseDoc* document, SInt16 number) {
  return std::make_unique<StandInTool>(document, number);
}

StandInTool& StandIn(CTesseDoc& document, SInt16 number) {
  return *static_cast<StandInTool*>(document.GetTool(number));
}

}  // namespace testsupport
