/*
 * Shows the topics of a help resource file one at a time, moving by buttons, by a history of
 * visited topics and by links in the text. Opening makes the window, which reads the topic order
 * from the file while being made, and only then hands it the file number. Moves go through
 * FillText, which loads a topic and, unless told not to, records it in the history. Rows count
 * from 1, while the order and history vectors count from 0.
 */
#include "app/CHelpTopics.h"

#include <algorithm>

#include "app/CTextEdit.h"
#include "app/HelpResources.h"
#include "foundation/Processes.h"
#include "framework/Layout.h"
#include "platform/Events.h"
#include "platform/Memory.h"

CHelpTopics* CHelpTopics::sHelpDialog = nullptr;

CHelpTopics::CHelpTopics(LayoutStream& stream) : CDialogBox(stream) {}

CHelpTopics::~CHelpTopics() {
  if (helpFile_ != kResFileNotOpened) {
    // The previous file becomes current again only if the help file still is, so a file chosen
    // meanwhile stays current.
    if (CurResFile() == helpFile_) UseResFile(previousFile_);
    CloseResFile(helpFile_);
  }
  if (sHelpDialog == this) sHelpDialog = nullptr;
}

CHelpTopics* CHelpTopics::OpenHelpTopics(const std::filesystem::path& path, Commander* super) {
  if (sHelpDialog) {
    sHelpDialog->Select();
    return sHelpDialog;
  }
  const SInt16 previous = CurResFile();
  const SInt16 helpFile = OpenResourceContainer(path, fsRdPerm);
  if (helpFile == kResFileNotOpened) return nullptr;
  // The window reads the topic order from the help file as it is made.
  auto* window = dynamic_cast<CHelpTopics*>(Window::CreateWindow(kLayoutID, super));
  // An empty order marks a failed start. The window has no file number yet, so its destructor
  // leaves the file alone and it is closed here.
  if (!window || window->order_.empty()) {
    delete window;
    UseResFile(previous);
    CloseResFile(helpFile);
    return nullptr;
  }
  // From here the window owns the open file and its destructor closes it. The number is set before
  // Show and Select so that activation can make the help file current.
  window->helpFile_ = helpFile;
  window->previousFile_ = previous;
  sHelpDialog = window;
  window->Show();
  window->Select();
  return window;
}

void CHelpTopics::FinishCreateSelf() {
  // helpFile_ is not set yet, so this relies on the help file being the current one. Returning
  // with order_ empty makes OpenHelpTopics discard the window.
  Handle order = GetResource(kTopicOrderType, kOrderID);
  if (!order) return;
  order_ = ReadTopicOrder(order);
  ReleaseResource(order);
  if (order_.empty()) return;
  CDialogBox::FinishCreateSelf();
  LinkListenerToControls(this, this, kListenerList);
  title_ = FindPaneByID(kTitlePane);
  text_ = FindPane<CTextEdit>(kTextPane);
  if (text_) {
    text_->AddListener(this);
    // The text takes the keys: the arrows and page keys scroll it, Return goes on to Next.
    SetLatentSub(text_);
  }
  current_ = 1;
  historyIndex_ = 0;
  FillText(current_, false, 0);
  FindControlsStatus();
}

Handle CHelpTopics::HelpResource(ResType type, SInt16 id) const {
  // Get1Resource looks in the current file only, so the help file is made current for the lookup
  // and the former one is restored whether or not the resource is found.
  const SInt16 current = CurResFile();
  if (helpFile_ != kResFileNotOpened) UseResFile(helpFile_);
  Handle h = Get1Resource(type, id);
  UseResFile(current);
  return h;
}

void CHelpTopics::FillText(SInt16 row, bool dontRecord, SInt16 offset) {
  if (order_.empty() || !text_) return;
  // With 5 topics, row 0 becomes 1 and row 9 becomes 5, so the index below stays in range.
  current_ = std::clamp<SInt16>(row, 1, GetTopicCount());
  const SInt16 id = order_[size_t(current_ - 1)];
  Handle text = HelpResource(FourCC("TEXT"), id);
  if (!text) return;
  Handle style = HelpResource(kStyleTableType, id);
  text_->SetTextStylHandle(text, style);
  if (offset != 0) {
    text_->ScrollToPosition(offset);
  } else if (text_->GetScrollTop() != 0) {
    text_->ScrollTo(0, true);
  }
  text_->Refresh();
  // The title is the resource's name, so it must be read before the handle is released below.
  Str255 name;
  GetResInfo(text, nullptr, nullptr, name);
  if (title_) title_->SetDescriptor(name);
  if (!dontRecord) Record({id, offset});
  ReleaseResource(text);
  if (style) ReleaseResource(style);
}

void CHelpTopics::Record(HistoryEntry entry) {
  if (!history_.empty() && historyIndex_ >= 0 && history_[size_t(historyIndex_)] == entry) return;
  // Drops the entries ahead of the current one: with 4 entries and index 1, two stay and the new
  // one gets index 2. The min stops resize from adding blank entries on the first record, when the
  // index is 0 and the list is empty.
  history_.resize(std::min(history_.size(), size_t(std::max(0, historyIndex_ + 1))));
  history_.push_back(entry);
  historyIndex_ = SInt16(history_.size() - 1);
}

SInt16 CHelpTopics::GetRowFromOrder(SInt16 topicID) const {
  auto at = std::find(order_.begin(), order_.end(), topicID);
  return at == order_.end() ? SInt16(-1) : SInt16(at - order_.begin() + 1);
}

void CHelpTopics::EnableButton(PaneIDT id, bool enabled) {
  Pane* button = FindPaneByID(id);
  if (!button) return;
  if (enabled)
    button->Enable();
  else
    button->Disable();
}

void CHelpTopics::FindControlsStatus() {
  EnableButton(kPreviousButton, current_ > 1);
  EnableButton(kFirstButton, current_ > 1);
  EnableButton(kNextButton, current_ < GetTopicCount());
  // An empty history counts as one entry, so last is 0 and both history buttons go off. With 3
  // entries and index 1 both go on.
  const SInt16 last = SInt16(std::max<size_t>(history_.size(), 1) - 1);
  if (historyIndex_ == 0)
    EnableButton(kBackButton, false);
  else if (history_.size() > 1)
    EnableButton(kBackButton, true);
  if (historyIndex_ == last)
    EnableButton(kForwardButton, false);
  else if (history_.size() >= 2)
    EnableButton(kForwardButton, true);
}

void CHelpTopics::StoreTopOffset() {
  if (historyIndex_ < 0 || size_t(historyIndex_) >= history_.size() || !text_) return;
  text_->FocusDraw();
  history_[size_t(historyIndex_)].offset = text_->TopOffset();
}

void CHelpTopics::StepHistory(int by) {
  const int to = historyIndex_ + by;
  if (to < 0 || size_t(to) >= history_.size()) return;
  // Must come before the index moves, because the offset is written into the entry at the current
  // index.
  StoreTopOffset();
  historyIndex_ = SInt16(to);
  const HistoryEntry entry = history_[size_t(to)];
  const SInt16 row = GetRowFromOrder(entry.topicID);
  // Not recorded, since recording could cut off the entries that Forward needs.
  if (row > 0) FillText(row, true, entry.offset);
}

void CHelpTopics::FollowLink(SInt16 number) {
  Handle links = HelpResource(kLinkTableType, order_[size_t(current_ - 1)]);
  SInt16 target = 0, offset = 0;
  if (links && ReadLinkRecord(links, size_t(std::max<SInt16>(number, 0)), &target, &offset)) {
    const SInt16 row = GetRowFromOrder(target);
    if (row > 0) {
      // Saves the reading place in the entry being left, so Back returns there and not to the
      // offset first shown.
      StoreTopOffset();
      FillText(row, false, offset);
    }
  }
  if (links) ReleaseResource(links);
}

void CHelpTopics::ListenToMessage(MessageT message, void* param) {
  if (order_.empty()) return CDialogBox::ListenToMessage(message, param);
  switch (message) {
    case kFirstButton: FillText(1, false, 0); break;
    case kNextButton: FillText(std::min<SInt16>(current_ + 1, GetTopicCount()), false, 0); break;
    case kPreviousButton: FillText(std::max<SInt16>(current_ - 1, 1), false, 0); break;
    case kContentsButton: FillText(2, false, 0); break;
    case kBackButton: StepHistory(-1); break;
    case kForwardButton: StepHistory(1); break;
    case CTextEdit::msg_LinkFollowed:
      if (param) FollowLink(*static_cast<SInt16*>(param));
      break;
    // Does nothing itself; breaking leads to the button refresh below, which the default case
    // skips.
    case msg_SetButtons: break;
    default: return CDialogBox::ListenToMessage(message, param);
  }
  FindControlsStatus();
}

Boolean CHelpTopics::HandleKeyPress(const EventRecord& keyEvent) {
  if (keyEvent.what == keyDown && IsCancelKey(keyEvent)) {
    DoClose();
    return true;
  }
  return CDialogBox::HandleKeyPress(keyEvent);
}

Boolean CHelpTopics::ObeyCommand(CommandT command, void* param) {
  if (command != kCloseCommand) return CDialogBox::ObeyCommand(command, param);
  DoClose();
  return true;
}

void CHelpTopics::FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                                    UInt16& outMark, Str255 outName) {
  CDialogBox::FindCommandStatus(command, outEnabled, outUsesMark, outMark, outName);
  // Set after the inherited call so that it overrides the dialog's answer for Close.
  if (command == kCloseCommand) outEnabled = true;
}

void CHelpTopics::ActivateSelf() {
  CDialogBox::ActivateSelf();
  if (helpFile_ != kResFileNotOpened) UseResFile(helpFile_);
}

void CHelpTopics::DeactivateSelf() {
  CDialogBox::DeactivateSelf();
  if (helpFile_ != kResFileNotOpened && CurResFile() == helpFile_) UseResFile(previousFile_);
}

void OpenHelpTopicsWindow(Commander* super) {
  std::filesystem::path help;
  if (FindHelpFolder(&help)) CHelpTopics::OpenHelpTopics(help / "Help.rsrc", super);
}
