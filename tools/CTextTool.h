// The text tool (tool 1): binds the document's one story to the text frame being edited,
// turns clicks into a caret, a dragged, word, line or paragraph selection, a new text frame or
// a move or resize of the frame, and hands keys to the text engine. It keeps the attributes new
// text takes, sends the attribute commands to the story, inserts page numbers and merge fields,
// works the Edit menu on text and keeps one level of text undo: a whole copy of the text block.
#pragma once
#include "text/TSheetStruct.h"
#include "text/TextHost.h"
#include "tools/CUndefTool.h"

class CFText;
class CLTxtMng;
class CTextCaret;

class CTextTool : public CUndefTool {
 public:
  // Undo is not kept for stories longer than this.
  static constexpr SInt32 kMaxUndoParagraphs = 1000;
  static constexpr SInt16 kNoFieldItem = -1111;

  explicit CTextTool(CTesseDoc* document);
  ~CTextTool() override;

  // What the text engine asks of the tool.
  CTextToolHost& GetEngineHost();

  SInt16 GetToolType() override { return kTextTool; }
  SInt16 GetFrameType() override { return 5; }
  void Activate(DocumentTool* previous, SInt32 parameter) override;
  void Deactivate() override;
  void DeactivatePage() override;
  void ActivatePage() override;
  void DoKeyDown(const EventRecord& event) override;
  void DoClick(const EventRecord& event) override;
  CFUndef* NewFrame(Rect* viewRect) override;
  bool TestFrame(Rect* viewRect) override;
  CUndefTask* NewTask(SInt16 kind) override;
  const Cursor* GetCurrCursor(Point local) override;
  void ChangeZoom() override;
  bool GetCaret(Point& point, SInt16& height) override;

  // --- Editing one frame ---

  virtual void SelectFrame(CFUndef* frame, UInt8 unused);
  virtual void UnselectFrame(UInt8 unused);
  virtual void DeactivateCursor();
  // Starts the caret when the frame has laid-out lines and no text selection.
  virtual void ActivateCursor();
  // The paragraph values the paragraph dialog set, into the selected paragraphs.
  virtual void SetParagInfo();
  // The character values the character dialog set, for the attributes of the mask.
  virtual void SetCharInfo(SInt16 mask, SInt16 face);
  virtual void FocusDraw(UInt8 unused);

  // The story's remembered caret becomes the end of the frame's text (the start without one).
  void SetNewIndexPos();
  // Binds the story to the frame being edited: its polygon, text area and text block.
  void RestoreSTextFrame();
  // Whole-text selection of the frame's chain, on or off.
  void SelectAll(CFUndef* frame, UInt8 on, UInt8 redraw);
  CFText* GetTextFrame() const;
  SInt16 GetClickCount() const { return itsClickCount; }
  const TSheetStruct& GetTextAttributes() const { return itsText; }
  // The character and paragraph dialogs write here before SetCharInfo and SetParagInfo.
  TSheetStruct& EditTextAttributes() { return itsText; }

  // --- Attributes (CTextToolEdit.cpp) ---

  void SetColor(SInt16 value, SInt16 part) override;
  void SetShade(SInt16 value, SInt16 part) override;
  void SetFrameXYWH(SInt16 which, SInt16 value, UInt8 unused, UInt8 update) override;
  void SetSheet(SInt32 sheet) override;
  // The whole record, as the story reports it; both status records are republished.
  void SetSheet(const TSheetStruct& sheet);
  void SetFont(SInt16 font) override;
  void SetSize(SInt16 size) override;
  void SetFontStyle(SInt16 face, UInt8 plain, SInt16 command) override;
  void SetAligment(SInt16 alignment) override;
  // -1 and -2 step one point up or down from the leading of the caret's line.
  void SetLeading(SInt16 leading) override;
  void SetTracking(SInt16 value) override;
  void SetStepLeading(SInt16 mode) override;
  void SetSmallCaps(SInt16 value) override;
  void SetSubscript(SInt16 value) override;
  void SetBaseLine(SInt16 value) override;
  void InsertField(SInt16 item) override;
  void InsertFieldITunes(SInt16 item) override;
  void GetStatusTool1(StatusTool1& status) override;
  void GetStatusTool2(StatusTool2& status) override;

  // --- Edit menu, paste and insertion (CTextToolEdit.cpp) ---

  bool GetEditMenuStatus(CommandT command) override;
  void DoEditMenu(CommandT command) override;
  // The clipboard's text at the caret, replacing a selection.
  void PasteText(Handle text, bool styled) override;
  // A page number in format 0 (decimal) to 4 (lower-case letters), followed by a space.
  void InsertPage(SInt16 format) override;

  // --- Text undo (CTextToolEdit.cpp) ---

  void DoUndo() override;
  bool MakeUndo(SInt16 kind) override;
  void ClearUndo() override;
  bool HasTextUndo() const { return itsTextUndo.inUse != 0; }
  UInt16 GetUndoTextCopy() override { return HasTextUndo() ? itsTextUndo.copy : 0; }

 private:
  // The attributes whose setters go alike, a row each of CTextToolEdit.cpp's table.
  enum class TextValue : UInt8 { kFont, kSize, kStepLeading, kSmallCaps, kSubscript, kBaseLine };
  void SetTextValue(TextValue which, SInt16 value);
  class EngineHost;
  // The undo record of typing (kind 4) or of a format (kind 6): the text block in use, its
  // copy and the remembered caret.
  struct TextUndo {
    UInt16 inUse = 0;
    UInt16 copy = 0;
    SInt32 parag = 0;
    UInt16 character = 0;
  };

  CLTxtMng& Story() const;
  // Editing of the frame ends, its undo record given up unless `keepUndo`.
  void EndEditing(bool keepUndo);
  CTextCaret* Caret() const;
  // The frame the previous tool hands over on activation.
  CFUndef* HandedOverFrame(DocumentTool* previous);
  // Clicks on the handles or the edge band of the frame being edited.
  bool ClickFrameEdge(Point local);
  void RunFrameTracker(CUndefTask* task);
  void ClickNewFrame(Point local);
  void ClickOtherFrame(CFUndef* frame, Point local);
  void ClickEditedFrame(Point local);
  void TrackSelection(Point local);
  void MultipleClick(Point local);
  // The story's selection into the frame's directory entry (anchors and flag).
  void StoreSelection();
  void SetAutoGrow(UInt8 on);
  // Frame growth, scrolling and the delayed layout after a key.
  void AfterKey(const EventRecord& event);
  void ScrollToCaret();
  // Removes a selection by a Delete key press.
  void DeleteSelection();
  // Inserts characters at the caret in the pending style; the position of the first.
  UInt16 InsertAtCaret(const unsigned char* text);
  // Typing goes on after what was inserted, as after typed text: the remembered caret, where
  // the story is bound again after the layout.
  void CaretAfter(UInt16 at, UInt16 length);
  void LayOutFrame();
  void InsertFieldText(SInt16 fieldID, const unsigned char* text, bool music);
  // A format command's own undo step: a snapshot of the text before it.
  void StartFormatStep();
  // A snapshot of the text block, recorded as `kind` (typing, or a format's change).
  bool MakeTextUndo(SInt16 kind);
  void UndoText();

  EngineHost* itsEngineHost;
  TSheetStruct itsText;
  SInt16 itsClickCount = 0;
  SInt16 itsFieldItem = kNoFieldItem;
  UInt8 itsCopyFlag = 1;
  UInt8 itsSizeTest = 1;
  TextUndo itsTextUndo;
};
