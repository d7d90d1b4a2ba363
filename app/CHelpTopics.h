// The help window ('ChpT', layout 1220): one topic of the help file at a time in a read-only
// styled text, its title above; buttons for the first, previous and next topic, the contents
// (the second topic), back and forward through the topics visited, and hot links that jump to
// a place in another topic. The help file is a resource file of its own ("Help/Help.rsrc" in
// the application folder): 'ordr' 128 the topics' ids in order, 'TEXT' (named by the topic's
// title), 'styl' and 'lnks' per topic.
#pragma once
#include <filesystem>
#include <vector>

#include "foundation/DialogBoxes.h"
#include "framework/CommandNumbers.h"
#include "platform/Resources.h"

class CTextEdit;

class CHelpTopics : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CHelpTopics;
  static constexpr ResIDT kLayoutID = 1220;
  static constexpr ResIDT kListenerList = 1222;
  static constexpr ResIDT kOrderID = 128;
  // The panes; each button's message is its id.
  enum : PaneIDT {
    kFirstButton = 1,
    kNextButton = 2,
    kPreviousButton = 3,
    kDivider = 5,
    kTextPane = 7,
    kTitlePane = 8,
    kBackButton = 10,
    kForwardButton = 11,
    kContentsButton = 12
  };
  static constexpr MessageT msg_SetButtons = FourCC("Tb1c");
  // A topic visited: its id and the character at the top of the view.
  struct HistoryEntry {
    SInt16 topicID = 0;
    SInt16 offset = 0;
    bool operator==(const HistoryEntry&) const = default;
  };

  explicit CHelpTopics(LayoutStream& stream);
  ~CHelpTopics() override;

  // The one help window, on the help file at `path`: the open one comes to the front; null
  // when the file cannot be opened as a resource file or holds no topic order.
  static CHelpTopics* OpenHelpTopics(const std::filesystem::path& path, Commander* super);
  static CHelpTopics* GetHelpDialog() { return sHelpDialog; }

  static constexpr CommandT kCloseCommand = kCmdClose;

  // Close (the File menu's) closes the window; other commands are disabled and swallowed, as in
  // every dialog.
  Boolean ObeyCommand(CommandT command, void* param) override;
  void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                         UInt16& outMark, Str255 outName) override;
  void ListenToMessage(MessageT message, void* param) override;
  // Escape and Ctrl+. close the window, as they close every dialog (it has no Cancel button).
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  // Shows topic `row` (from 1; clamped to the topics) at the character `offset`, recorded in
  // the history unless told not to.
  void FillText(SInt16 row, bool dontRecord, SInt16 offset);
  // Enables each button for where the window is in the topics and in the history.
  void FindControlsStatus();
  // The topic number (from 1) of a topic id; -1 when it is not in the order.
  SInt16 GetRowFromOrder(SInt16 topicID) const;

  SInt16 GetCurrentTopic() const { return current_; }
  SInt16 GetTopicCount() const { return SInt16(order_.size()); }
  const std::vector<HistoryEntry>& GetHistory() const { return history_; }
  SInt16 GetHistoryIndex() const { return historyIndex_; }
  CTextEdit* GetTextView() const { return text_; }

 protected:
  void FinishCreateSelf() override;
  // The help file is the current resource file while the window is active.
  void ActivateSelf() override;
  void DeactivateSelf() override;

 private:
  // A resource of the help file alone (the current file while the window is being made).
  Handle HelpResource(ResType type, SInt16 id) const;
  void Record(HistoryEntry entry);
  void StoreTopOffset();
  void StepHistory(int by);
  void FollowLink(SInt16 number);
  void EnableButton(PaneIDT id, bool enabled);

  static CHelpTopics* sHelpDialog;

  SInt16 helpFile_ = kResFileNotOpened;
  SInt16 previousFile_ = kResFileNotOpened;
  Pane* title_ = nullptr;
  CTextEdit* text_ = nullptr;
  std::vector<HistoryEntry> history_;
  SInt16 historyIndex_ = -1;
  std::vector<SInt16> order_;
  SInt16 current_ = 1;
};

// Opens the help window on the application folder's "Help/Help.rsrc"; nothing when it is
// missing or damaged.
void OpenHelpTopicsWindow(Commander* super);
