// One story: the whole text of a chain of linked text frames (or of one merge-field,
// address-block or track-list frame), kept as a numbered list with one item per paragraph in
// reading order. Each paragraph is one paragraph block (text/ParagraphBlock.h) that is in
// memory only while it is worked on and otherwise parked in the document's swap file. One
// paragraph at a time is the paragraph in work: every edit, run and field operation acts on
// it, finding its parts from its entry's flags and its head at each use. The flag bits kParagRuns,
// kParagOverride and kParagTabs of a paragraph's entry say which optional parts its block holds.
#pragma once
#include <vector>

#include "document/CListMng.h"
#include "platform/Events.h"
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"
#include "text/AddStruct.h"
#include "text/LayoutContext.h"
#include "text/ParagraphBlock.h"
#include "text/TFindText.h"
#include "text/TLayPos.h"
#include "text/TLine.h"
#include "text/TSheetStruct.h"
#include "text/TTextLayout.h"
#include "text/TextHost.h"

class CLTxtMng : public CListMng {
 public:
  enum : short {
    // A paragraph block or paragraph entry array that fails its check; it is never used.
    kDamagedParagraph = 113,
  };
  // Typing and pasting stop here; a field's text is cut so that its paragraph stays within.
  static constexpr UInt16 kMaxParagChars = 65500;

  // The style found by the last GetStyleAt; unset values are those of a character no run
  // covers.
  struct CurrentStyle {
    SInt16 fieldID = -1;
    SInt16 fieldLength = -1;
    SInt16 pageFormat = 0;
    SInt16 superSub = -100;
    SInt16 smallCaps = -1;
    SInt16 font = -1;
    SInt16 size = -1;
    SInt16 face = -1;
    SInt16 color = -1;
    SInt16 shade = -1;
    SInt16 kerning = -1000;
    SInt16 tracking = -1000;
    SInt16 baseline = -100;
    SInt16 effect = 0;  // 1 shadow effect 1, 2 shadow effect 2
    UInt16 runStart = 0xFFFF;
    UInt16 runEnd = 0xFFFF;
    friend bool operator==(const CurrentStyle&, const CurrentStyle&) = default;
  };

  explicit CLTxtMng(CTFileMng* fileMng);
  ~CLTxtMng() override;

  void SetDocument(CTextDocHost* doc) { itsDoc = doc; }
  // The text frame whose lines are laid out or drawn; its flags and page decide field texts.
  void SetFrameInWork(CTextFrameHost* frame) { itsFrame = frame; }
  CTextFrameHost* GetFrameInWork() const { return itsFrame; }
  void SetToolHost(CTextToolHost* tool) { itsTool = tool; }
  CTextToolHost* GetToolHost() const { return itsTool; }
  // The buffers every layout shares (the wrap polygon of the frame in work and its crossings).
  LayoutContext& GetLayoutContext() { return itsLayout; }

  // --- Story storage ---

  // Writes every paragraph's used bytes at the file position, then the 16-byte entries (data
  // word 0, file offset, used size, the block bits and the has-swap bit). A paragraph that
  // cannot be loaded is written as an empty paragraph and counted. Returns the failures plus
  // the write codes; GetSaved() then gives the entries' offset and byte size.
  short Write(SInt16 refNum, SInt32 position) override;
  using CListMng::LoadData;
  // Brings the paragraph in work into memory. A block read from the swap file is checked
  // first: a damaged one gives kDamagedParagraph and stays parked.
  short LoadData(UInt8 pinMask) override;
  using CListMng::UnloadData;
  // Parks the paragraph in work (marked changed, the whole block) and frees its memory copy.
  short UnloadData() override;
  // A new paragraph at `index` (AddData: at the end): the given block, or an empty paragraph
  // of one carriage return. It becomes the paragraph in work; returns its number (0: none).
  UInt16 InsertData(SInt32 index, Handle block, UInt8 pin) override;
  // Gives every paragraph a swap block of its own holding a copy of its data.
  short Dublicate() override;
  // Appends `count` paragraphs read from the clipboard file; stops at the first that cannot
  // be read or fails its check (kDamagedParagraph), which is not kept.
  short PasteClipboard(SInt16 refNum, UInt16& count) override;
  // Writes every paragraph, in order, to the clipboard file, each at its used size.
  short CopyClipboard(SInt16 refNum, UInt16 number) override;
  // The entry in work's head, blocks and characters, without the room kept for growth.
  SInt32 GetUsedSizeTM() override;
  virtual bool EmptyText() { return true; }

  // A paragraph entry array that came from a document file whose bytes were copied into the
  // swap file from position 0: every entry must name a block of at least a head and a
  // carriage return inside the swap file, no two blocks overlapping, numbers unique and not 0.
  // On success each entry is made parked (data none, has-swap bit, block bits kept, the rest
  // cleared); otherwise nothing changes and the result is kDamagedParagraph.
  static short CheckStoredEntries(Handle entries, SInt32 swapSize);
  // Loads and parks every paragraph once; the first failing storage code, 0 when all load.
  short CheckParagraphs();

  // Makes paragraph `index` the paragraph in work and loads it; true on failure.
  bool LoadParag(SInt32 index);
  // The same, answering non-zero on failure and for -1, which changes nothing.
  SInt32 SetCurrParagInd(SInt32 index);

  // Turns plain text into paragraphs. With `replace` every paragraph is parked and the new ones
  // go in front of the story; without it the paragraph in work is split at the current
  // character and they go between its halves. Lines end at a carriage return or a line feed
  // (a line feed directly followed by a carriage return is one end); a line over 65,000
  // characters is cut into pieces. Returns the first failing park's code, 0 on success.
  short ImportText(Handle text, UInt8 replace);
  // Writes the story as a desktop text file: UTF-8, each paragraph ending in a line feed.
  // Returns the count of paragraphs that cannot be loaded plus the write codes.
  short ExportText(SInt16 refNum);
  // Joins the characters of the story into a new block, without the last carriage return;
  // 1 (and no block) when memory runs out.
  short Text2Handle(Handle& out);

  // Character primitives on the paragraph in work. They leave the runs alone: callers shift
  // them (CharWasInserted, CharWasDeleted).
  void InsertItemCh(UInt16 pos, char c);
  // Inserts n characters at pos, which may be the closing carriage return's place but not
  // behind it; nothing when the count would pass 65,535 or memory runs out. The current
  // character moves on by n.
  void InsertBlockCh(UInt16 pos, const char* chars, UInt16 n);
  // Removes `from` to `to` inclusive. `keep` 1 never removes the carriage return; with `keep` 0
  // a range that ends exactly on it removes it too. A range past it stops before it.
  void DeleteItemCh(UInt16 from, UInt16 to, UInt8 keep);
  // Grows the block in 256-byte steps when there is no room for n more characters; false when
  // memory runs out.
  bool IncreaseHandle(UInt16 n);
  // Shrinks the block when more than 256 bytes would stay free; call before lowering the count.
  void DecreaseHandle(UInt16 n);
  void SetCurrCharPos(UInt16 pos, UInt8 how);

  SInt32 GetCurrParag() const { return itsCurrentIndex; }
  UInt16 GetCurrCharPos() const { return itsCurrChar; }
  // The remembered caret position, where the text tool puts the caret when it binds the story.
  const TLayPos& GetEditPos() const { return itsEditPos; }
  void SetEditPos(const TLayPos& pos) { itsEditPos = pos; }
  // The block of the paragraph in work, null when none is loaded, and its offsets, read from
  // its flags and head at each call (0 for an optional part the block does not hold).
  const uint8_t* GetParagBlock() const;
  UInt16 GetCharOffset() const;
  UInt16 GetRunOffset() const;
  UInt16 GetOverrideOffset() const;
  UInt16 GetTabOffset() const;
  UInt16 GetCharCount() const;

  // --- Style runs ---

  const CurrentStyle& GetCurrStyle() const { return itsStyle; }
  // Fills the current style from the run that covers pos; false when none does (the style is
  // then reset), or when the paragraph has no runs (the style is left as it was).
  bool GetStyleAt(UInt16 pos);
  // The run's style with the request merged in; the current style takes the merged field id,
  // shown length and page-number format.
  AddStruct SetStyleAtPtr(const AddStruct& run, const AddStruct& request, UInt8 faceMode);
  // Applies an attribute request to characters [from, to) of the paragraph in work, splitting
  // and merging runs. `values` as AddStruct::FromRequest reads them; a face value may carry
  // kFaceSetBits. Nothing for a mask of 0 or below.
  void AddNew(UInt16 from, UInt16 to, SInt16 mask, const SInt16* values, UInt8 faceMode);
  // The same over a range that may span paragraphs; under select-all up to the story's end.
  void AddNewCharsStyle(UInt16 fromChar, SInt32 fromParag, UInt16 toChar, SInt32 toParag,
                        SInt16 mask, const SInt16* values, UInt8 faceMode);
  void CharWasInserted(UInt16 pos, UInt16 n);
  void CharWasDeleted(UInt16 pos, UInt16 n);
  // Removes runs whose end is not after their start.
  void OrderHandle();
  // The first run that ends after pos or starts after it (both 0xFFFF when none).
  void GetNearMaxMinPos(UInt16 pos, UInt16& end, UInt16& start);
  // Shows the memory alert for a negative result; false then.
  static bool MemErr(short err);
  // The runs of the paragraph in work, in order.
  std::vector<AddStruct> GetRuns() const;

  // --- Merge and page-number fields ---

  // Anchors a merge field on the character at pos; its text is already there.
  void InsertField(UInt16 pos, SInt16 fieldID, SInt16 length);
  // Rewrites the text of the merge field anchored at pos: its name in brackets, or its value
  // while the frame in work shows values or prints; one space for an empty text.
  void SetInsField(UInt16 pos);
  // Refreshes every page-number and merge field from `from` to the end of the paragraph.
  void CorrectInsertedField(UInt16 from);
  void SetNewFieldLen(UInt16 pos, SInt16 length);
  // The field anchored at or before pos: its shown length (0 when none) and its start.
  SInt16 GetNearestFieldAt(UInt16 pos, UInt16& start);
  // how 1: pos is the anchor or inside the field's text; how 0: inside it or just after it.
  bool IsPosInField(UInt16 pos, UInt8 how);
  // The id of the field whose text holds pos; -1 when none.
  SInt16 GetFieldID(UInt16 pos);
  // Rewrites the page number that starts at pos with the number of the frame's page.
  void SetDataPageIns(UInt16 pos);
  // Anchors a page-number field of format 0 to 4 (stored as 1 to 5) on the character at pos.
  void SetInsertPage(SInt16 format, UInt16 pos);
  void SetPageNumbersLive(bool live) { itsPageNumbersLive = live ? 1 : 0; }

  // --- Playlist stories ---

  // Formats a playlist story: every paragraph gets left tab stops (space fill) after each of the
  // first four positive widths plus 10, the alignment, and the five style values (font, size,
  // face, colour, shade). The answer is the width its columns need: those stops, the fifth
  // width, and 25.
  SInt16 AdjustITunesList(const SInt16* widths, const SInt16* style, SInt16 alignment);
  // The height a frame's text needs when the story ends inside it (not printing, not turned,
  // no next frame): from the first line's baseline to the last one's descent, plus 15.
  bool GetITunesTextHeight(SInt16& height, CTextFrameHost& frame);

  // --- Fitting a frame to its text (text/CLTxtMngFit.cpp) ---

  // Grows the frame in work after a key (factor 0) or an inserted field (factor: its length):
  // Return or Enter adds a line of the character before the caret; otherwise the frame takes
  // that character's height and width, then widens twice and lowers until its whole story
  // shows with every paragraph on one line, for 100 rounds at most and never past 32,000
  // points. 1 when the frame changed.
  short AdjustFrameRect2Layout(const EventRecord& event, SInt16 factor);

  // --- Spelling walk (text/CLTxtMngSpell.cpp) ---
  // Mode 0 walks the paragraph in work, 1 the whole story, 2 the word at the caret (shown
  // whether or not the dictionary holds it).

  // The whole check: the dictionary opened (a beep when it cannot be), the first unknown word
  // shown in the spelling dialog, or the note that there is none; the dictionary closed.
  void Spell(UInt8 mode);
  // Its first and last steps, for a walk without the dialog: false (after the beep) when the
  // dictionary cannot be opened.
  bool StartSpell(UInt8 mode);
  void EndSpell();
  // Finds, looks up and selects the next word to report: 0 with it in `word`, -1 at the end.
  // Leading and trailing non-letters are no part of a word; a word of 254 characters or more,
  // one the dictionary cannot index and text a field shows are passed over.
  short SpellWord(StringPtr word);
  // The next word from the current character of the paragraph in work: its bounds and its
  // characters (empty when it has 254 or more); false when the paragraph holds no further one.
  bool FindSpellWord(UInt16& start, UInt16& end, StringPtr word);
  // Replaces the reported word, which keeps the style of its first character; false (after
  // the alert) when the paragraph would reach 65,001 characters.
  bool ReplaceSpellWord(const char* text);
  void SpellSelectWord();
  void SpellUnselectWord();

  // --- Hyphenation (text/Hyphenation.h over the paragraph in work) ---

  short Hyphenate(const unsigned char* word, char* out);
  // The word around pos (length-prefixed in `word`); its first position, pos when none.
  UInt16 FindHyphenWord(UInt16 pos, unsigned char (&word)[256]);
  UInt16 GetFirstHyph(const char* hyphenated, UInt16 start, UInt16 limit);

  // --- Line layout (text/CLTxtMngLayout.cpp) ---

  // The text rectangle of the frame in work, page coordinates.
  void SetTextRect(const Rect& r) { itsTextRect = r; }
  const Rect& GetTextRect() const { return itsTextRect; }
  // Lays the story out into `frame` (null: the text tool's frame) from `start`, which names the
  // last character of the previous frame (character 0: the paragraph's beginning); `end` gets
  // the last laid-out position.
  void SuperTmain(TLayPos start, TLayPos& end, CTextFrameHost* frame);
  // Breaks one line of the paragraph in work from `first` into the line record in work and
  // moves `line` to the next line's position; 0 when the line does not fit in the frame.
  short Make11Layout(UInt16 first, TLine* line);
  const TTextLayout& GetLineInWork() const { return itsLine; }
  // Position of a paragraph's first line in a full layout (`lastLine` -1 before the frame's
  // first line), and of a line laid out again at record `lineIndex`; 0 when a record is missing.
  short SetFirstL1(UInt16 first, SInt32 parag, SInt32& lastLine, TLine& line);
  short SetFirstL11(UInt16 first, SInt32 parag, SInt32& lineIndex, TLine& line);
  // The paragraph values of the paragraph in work with its override applied; false without one.
  bool SetParStruct(TParagraph& parag, UInt8 flag);
  // Its tab stops with its tab block applied, less the stops beyond the text rectangle.
  void SetTabs(TTabSheet& tabs);
  // The whole sheet of the paragraph in work with its effective paragraph and tab values.
  void SetSheetStructL(TSheetStruct& sheet, UInt8 flag);
  // Layout measure of one character in page points (height with its raise, running descent);
  // 1 when it lies in a style run. Sets the port's text.
  short GetCharParam(UInt16 index, SInt16& height, double& width, SInt16& descent);
  // Page measure of one character as laid out (caret, fitting, cutting back for hyphens); 1 for
  // a tab its line places as a left tab.
  short CharHeightWidth(UInt16 index, SInt16& height, double& width, SInt16& descent);
  // The next standard tab stop beyond `pos`, as a distance from the text rectangle's left.
  SInt16 GetStandartTabsWidth(SInt16 pos);
  // The widest free piece of the band of `height` whose bottom is `line`'s position (moving it
  // down while nothing is free); `index` not 0xFFFF takes the piece of that character's record.
  void OneTextLine(SInt16 height, TLine* line, TLine* piece, UInt16 index);

  // --- Alignment and line look-ups ---

  // Moves a centred or right-aligned line's left end; stores and returns the alignment offset
  // (negative: a justification amount per space, or 2000 plus an amount per character).
  SInt16 SetPtFromAlign(TTextLayout& line, SInt16 alignment);
  SInt16 GetAlignOffset() const { return itsAlign.offset; }
  SInt16 GetAlignRemainder() const { return itsAlign.remainder; }
  UInt8 GetAlignFine() const { return itsAlign.fine; }
  // The 1-based record of the frame in work holding character c of paragraph p; 0 when none.
  SInt32 GetLayoutIndex(UInt16 c, SInt32 p) const;
  // The caret position a character maps to; 0xFFFF when the paragraph has no line here.
  UInt16 GetLayoutPos(UInt16 c, SInt32 p, UInt8 direction) const;

  // --- Drawing (text/CLTxtMngDraw.cpp) ---

  void DrawLayOut(CTextFrameHost* frame, UInt8 erase);
  // Records first to last (1-based, inclusive) with their rules and the overflow mark.
  void ShowTextLayout(SInt32 first, SInt32 last, UInt8 erase, UInt16 fillFrom, UInt8 unused);
  void Show1Layout(TTextLayout line, UInt8 paragStart, UInt8 erase, UInt16 fillFrom);
  void DrawUnderlineSpace(SInt16 width);
  // The baseline shift below the baseline of the last drawn line (0 or negative).
  SInt16 GetLowestBaseline() const { return itsLowestBaseline; }

  // --- View measures and the caret (text/CLTxtMngMeasure.cpp) ---

  // The port's font; while printing a font that is not installed becomes font 21.
  void SetTextFont(SInt16 font);
  static SInt16 SetPointFromEm(SInt16 value) { return value; }
  // View width of one character of the paragraph in work; 1 for a tab placed as a left tab.
  short CharSpecWidth(UInt16 index, double& width);
  // The caret point (view) of the current character; with `setCaret` also the caret's height.
  void GetSpecCaretPos(Point& point, UInt8 setCaret);

  // --- Re-layout after editing (text/CLTxtMngQuick.cpp) ---

  // After one character was typed at pos: 1 when the re-laid lines absorbed it, 0 when the
  // chain must be laid out again.
  short QuickType(UInt16 pos, UInt8 redraw);
  // After one character was deleted at pos.
  short QuickDel(UInt16 pos, UInt8 unused);
  // Shifts the first character of the records of the paragraph in work from `first` on:
  // direction 2 adds the amount, any other subtracts it.
  void RecalcLayOutPos(SInt16 amount, SInt32 first, UInt8 direction);
  // Moves the records from `first` on down by dv, dropping those that no longer fit.
  void RecalcLayOutV(SInt16 dv, SInt32 first);
  // Erases the text rectangle below the last line.
  void ClearFreeSpace(UInt8 afterTyping);
  // Moves the text tool to the frame of the chain that shows (parag, c); 1 when it moved.
  short SetNextLinkTextFrame(CTextFrameHost* frame, UInt16 c, SInt32 parag, UInt8 unused);

  // --- Keyboard editing (text/CLTxtMngKeys.cpp) ---

  // A key typed into the frame the text tool edits; false when it edits none or the key is
  // not one the story takes.
  bool DoKeyDown(const EventRecord& event);
  // Whether the story edits with the key: printable characters, Return, Enter, Tab, the two
  // deletes and the arrows. Other control characters (Home, End, the page keys, Escape, Help,
  // function keys) would only put an invisible character into the text.
  static bool TakesKey(const EventRecord& event);
  bool DoKeySelect(const EventRecord& event);
  bool DoKeyNotSelect(const EventRecord& event);
  // Types c at pos of the paragraph in work; a carriage return splits the paragraph.
  void InsertChar(UInt16 pos, char c);
  // Removes one character; at a paragraph boundary (the carriage return forward, or 0
  // backward) joins the paragraphs instead and answers false.
  bool DeleteCh(UInt16 pos, UInt8 forward);
  // Removes (fromParag, fromChar) up to, not including, (toParag, toChar).
  void DeleteBlock(SInt32 fromParag, UInt16 fromChar, SInt32 toParag, UInt16 toChar, UInt8 keep);
  // Removes the selection of the frame in work (the whole story under select-all).
  void DeleteSelectBlock(UInt8 keep);
  void IncrCurrChPos();
  void DecrCurrChPos();
  // The typographic quotes of the document's setting; false when the typed one stays.
  bool FindQuotes(char& open, char& close, short isDouble);
  // The next (1) or previous word start from the current character.
  UInt16 GetWordPos(UInt8 direction);
  // Continues overflowing text into new frames on following pages; true when it did.
  bool MakeNewLinkFrameWithNextPage(UInt8 afterTyping);
  // The frame in work's selection, the whole story under select-all; false when none.
  bool GetSelection(TLayPos& start, TLayPos& end);
  bool HasSelection();
  // Sets the anchors of the frame in work; equal anchors drop the selection.
  void SetSelection(const TLayPos& start, const TLayPos& end);
  // The caret goes to a position (clamped to the story), the selection dropped.
  void PlaceCaret(const TLayPos& pos);

  // --- Caret, selection and hit testing (text/CLTxtMngSelect.cpp) ---

  // Caret point (page) of the current character; with `setHeight` also the caret's height.
  void GetCaretPos(Point& point, UInt8 setHeight);
  void SetCaretFromClick(const Point& click);
  void SetSelectPoint(const Point& mouse, Point& point, SInt16& height, TLayPos& pos);
  void SetPtFromPos(Point& point, UInt16 c, SInt32 p, SInt16& height);
  void SetSelectRgn(CTextFrameHost* frame);
  void UnSelect();
  RgnHandle GetSelectRgn() const { return itsSelectRgn; }
  // The word (2), line (3) or paragraph (4) around the current character.
  void FindWordFromClick(UInt16& first, UInt16& last, short kind);

  // --- Styled copy and paste, sheets, override and tab blocks (text/CLTxtMngPaste.cpp) ---

  bool MakeSaveBlock();
  bool PasteSaveBlock();
  void SetSheet(SInt32 number);
  bool SetParagSheetNumber(SInt32& number);
  void InsertTLPI();
  void DeleteTLPI();
  void InsertTAB();
  void DeleteTAB();
  void SetStepLeading(SInt16 mode);

  // --- Tool-bar status (text/CLTxtMngStatus.cpp) ---

  void SetToolBar(UInt16 pos);
  // Shows the values the selection has in common (SelectionStatus); 1 when one of its
  // paragraphs cannot be loaded, else what loading the paragraph in work again answers.
  SInt32 SetSelectToolBar();
  SInt16 GetAddStChanges(UInt16 pos, SInt16* values);
  bool GetAddStChanges(UInt16 pos);

  // --- Attribute commands on the selection (text/CLTxtMngAttr.cpp) ---
  // Without a selection a character command only marks the style pending for the next typed
  // character.

  void SetFont(SInt16 font);
  void SetSize(SInt16 size);
  // `withScripts` also clears superscript/subscript and small caps the tool has set (Plain).
  void SetFontStyle(SInt16 face, UInt8 withScripts);
  // Both only for target 3 (text).
  void SetTextColor(SInt16 color, UInt8 target);
  void SetShade(SInt16 shade, UInt8 target);
  // Tracking of a selection, or kerning of the character after the caret.
  void SetTracking(SInt16 value);
  void SetSmallCaps(SInt16 value);
  void SetSubscript(SInt16 value);
  void SetBaseLine(SInt16 value);
  // The character dialog's end: the tool's values of the bits of `mask`; `faceChanged` holds
  // the face bits the user changed, each set or removed as the tool's face has it.
  void SetCharInfo(SInt16 mask, SInt16 faceChanged);
  // Fixed leading of the selected paragraphs (0: the sheet's).
  void SetLeading(SInt16 value);
  // Alignment 1 to 4; the sheet's own alignment removes the override's.
  void SetAligment(SInt16 value);
  // 1: the tool's paragraph values into the override of the paragraph in work; 0 removes it.
  void SetParagInfo(UInt8 apply);
  // A flag byte of 0 removes the tab blocks of the selected paragraphs.
  void SetParagTabs(const TTabSheet& tabs);
  bool IsStylePending() const { return itsPendingStyle; }

  // --- Find and replace (text/CLTxtMngFind.cpp) ---

  // Mode 0 finds the next occurrence from the caret and selects it; 1 replaces the found text
  // and finds the next; 2 replaces every occurrence from the caret on. An empty find text beeps.
  void FindReplaceText(UInt8 mode, const TFindText& request);
  // From `start` in the paragraph in work on; fills the found range; true when found.
  bool FindWord(UInt16 start, const unsigned char (&text)[256], const TFindText& request);
  // Replaces the found text; false when the paragraph would pass its limit (nothing changes).
  bool ReplaceWord(const unsigned char (&text)[256]);
  static bool SetCompChars(char c, char f, UInt8 ignoreCase);
  bool CheckWordInWord(UInt8 wholeWord);
  // The found range: first and last (exclusive) character, its paragraph (-1 when none).
  UInt16 GetFoundFirst() const { return itsFound.first; }
  UInt16 GetFoundLast() const { return itsFound.last; }
  SInt32 GetFoundParag() const { return itsFound.parag2; }
  // The find dialog's word equals the selection: replace then acts on the selection.
  void SetFoundFlag(bool on) { itsFoundFlag = on; }
  bool GetFoundFlag() const { return itsFoundFlag; }
  // The number of replacements the last replace-all made.
  SInt32 GetReplacedCount() const { return itsReplaced; }
  // The selected text for the find dialog, when the tool's frame shows 1 to 254 selected
  // characters of one paragraph; the found range becomes the selection. Else empty.
  void GetSelectWord(StringPtr word);

 private:
  friend class LineBreaker;  // the layout of one line works on the paragraph in work
  friend class LineDrawer;   // and so does its drawing
  bool IsParagLoaded() const;
  uint8_t* Block() const;
  uint8_t* Chars() const { return Block() + GetCharOffset(); }
  // Reads the entry in work again from the list, after a list operation put back an entry it
  // had kept aside (its block may have been parked meanwhile).
  void RefreshCurrent();
  // Parks the paragraph in work and stores its entry back.
  short ParkCurrent();
  // Checks the block of the paragraph in work; frees it and gives kDamagedParagraph when bad.
  short CheckCurrentBlock();
  void MakeEmptyParag();
  // Splits the paragraph in work at pos; the second half becomes the paragraph in work.
  void SplitParag(UInt16 pos);
  short ImportLine(const char* chars, SInt32 n);
  // Replaces the run block of the paragraph in work; false when memory runs out.
  bool WriteRuns(const std::vector<AddStruct>& runs);
  // A request for every attribute the current style sets (the effects only when asked).
  AddStruct StyleAsRequest(bool withEffects) const;
  // Inserts one character at pos in the style of the character before it.
  void InsertStyledChar(UInt16 pos, char c, bool withEffects);
  // The text a merge field shows in the frame in work.
  void FieldText(SInt16 fieldID, StringPtr text);
  // The last merge field anchored at or before pos.
  bool FindNearestField(UInt16 pos, AddStruct& field) const;
  // Whether the character at pos carries on a page number that starts before it.
  bool ContinuesPageNumber(UInt16 pos);
  // The text of the frame's page number in a format; false when there is none to show.
  bool PageNumberText(SInt16 format, StringPtr text);

  // The values layout, drawing and the caret work with.
  TTextPrefs Prefs() const;
  const CSheet* Sheets() const;
  SInt32 SheetNumberInWork() const;
  TChars SheetChars(SInt32 number) const;
  // The sheet of another paragraph with its effective values; the paragraph in work stays.
  bool SheetOfParag(SInt32 index, TSheetStruct& sheet);
  LineRecords* Lines() const;
  double Scale(double value) const;
  // Sets the port's font, size and face.
  void SetPortText(SInt16 font, SInt16 size, SInt16 face);
  SInt16 Raise(SInt16 superSub, SInt16 size) const;
  SInt16 Drop(SInt16 superSub, SInt16 size) const;
  // The layout values of the paragraph in work into the work area, the run cache emptied.
  void LoadLayoutValues();
  void ResetRunCache();
  // The frame's line records, with the preferences and the paragraph's full style loaded;
  // null without a frame in work.
  LineRecords* LinePositionSetUp(TSheetStruct& sheet);
  // The line ends of a line: the text rectangle less the paragraph's indents.
  void SetLineEnds(const TSheetStruct& sheet, TLine& line) const;
  SInt16 FirstLineTop(const TSheetStruct& sheet, bool paragStart) const;
  short FollowingParagTop(SInt32 parag, const TTextLayout& previous, const TSheetStruct& sheet,
                          TLine& line);
  // Keep-together and keep-with-next at the end of a frame's layout.
  void ApplyKeepRules(TLayPos& end);
  // The tab's entry and measure for the caret and hit tests.
  short TabWidth(UInt16 index, double& width) const;
  // View measure with the spacing that the line's first character does not get.
  short CharSpecWidth(UInt16 index, double& width, double& spacing);
  void DrawRules(const TTextLayout& line, UInt8 erase, bool first, bool last, SInt16 rightEnd);
  void DrawOverflowMark();
  // Whether the story goes on past the last line laid out in the frame in work (all of it when
  // no line fits).
  bool IsTextBeyondLastLine();
  // Sets the port's clip to the frame's text clip; the previous clip (null when untouched).
  RgnHandle SetClipFrameText();
  void RestoreClip(RgnHandle previous);
  short QuickTypeTail(SInt32 n, SInt16 lastV, UInt16 pos, SInt32& touched);
  void UpdateFrameEnd();
  // Whether breaking `line` may have looked at the characters up to pos.
  bool MayReach(const TTextLayout& line, UInt16 pos);

  // Keyboard editing helpers.
  bool AddsCharacters(const EventRecord& event) const;
  void Reflow();
  // Moves the text tool to the frame of the chain that shows the caret when this one does not.
  void FollowCaretIntoChain();
  void AfterKey();
  void KeyBackspace();
  void KeyDelete();
  void KeyLeft(bool shift, bool command);
  void KeyRight(bool shift, bool command);
  void KeyVertical(bool down, bool shift);
  void TypeChar(char c, bool shift);
  void SelectKeyDelete();
  void SelectKeyHorizontal(bool right, bool shift);
  void SelectKeyVertical(bool down, bool shift);
  void SelectKeyType(char c);
  char SmartQuote(char c, bool atWordStart);
  // The position one line up or down from the caret at its column; false when none.
  bool LinePosition(bool down, TLayPos& pos);
  // Up on the frame's first line or Down on its last: the end of the previous linked frame's
  // text or the start of the next one's, and a position that frame shows; false outside a chain.
  bool ChainPosition(bool down, TLayPos& pos, TLayPos& probe);
  // Whether deleting [start, end) would cut into a merge field's text.
  bool CutsField(const TLayPos& start, const TLayPos& end);
  // Appends paragraph index + 1 to paragraph index; false (nothing changed) when the joined
  // paragraph would pass the limit or there is nothing to join.
  bool JoinParags(SInt32 index);
  void SplitForReturn(UInt16 pos);
  // Dropping the selection and removing its highlight.
  void DropSelection();
  // The line record of the frame in work to walk for (c, p) (see SetPtFromPos).
  bool LineForPos(UInt16 c, SInt32 p, bool lineEndsBelong, TTextLayout& line) const;
  // Alignment of a line of the paragraph in work, as drawing applies it.
  void AlignLine(TTextLayout& line);
  bool Editing() const;
  // The paste of one clipboard paragraph, and of several.
  void PasteOneParag(CLTxtMng& clip);
  void PasteParags(CLTxtMng& clip);
  // The paragraph values of the paragraph in work written into its override with their bits.
  void WriteOverrideValues(const TParagraph& wanted, const TParagraph& sheet);
  void SetOverrideStepLeading(SInt16 mode);
  // Resizes the block of the paragraph in work inserting (n > 0) or removing bytes at `at`.
  bool MoveBlockBytes(UInt16 at, SInt32 n);

  // Attribute command helpers.
  // One request over the selection; false (nothing done) without a selection.
  bool ApplyToSelection(SInt16 mask, const SInt16* values);
  void ApplyOne(UInt16 bit, SInt16 value);
  void RefreshAttributes(bool whole);
  // Kerning on the character after the caret; a beep at a paragraph's start.
  void KernAtCaret(SInt16 value, UInt16 toolBit);
  // The paragraphs a paragraph command works on.
  void SelectedParags(SInt32& first, SInt32& last);
  // Sets (value) or clears (clear) one override word and its bit; an empty override goes.
  void SetOverrideBit(UInt16 bit, int word, SInt16 value, bool clear);

  // Makes the tool's view the port for the highlight; the port that was current.
  GrafPtr FocusToolView();
  // The set attributes of the current style that a replaced word keeps.
  AddStruct SpellWordStyle() const;

  // Frame fitting helpers. The frame in work's right and bottom, then a full layout; false
  // (nothing changed) past the largest frame.
  bool ResizeFrameInWork(SInt32 right, SInt32 bottom);
  // Whether the frame's lines show the whole story, one line per paragraph at most.
  bool StoryFitsFrame();

  // Find helpers.
  bool FindNext(const TFindText& request);
  // Whether characters [from, to) touch the text of a merge field or a page number.
  bool OverlapsFieldText(UInt16 from, UInt16 to);

  CTextDocHost* itsDoc = nullptr;
  CTextToolHost* itsTool = nullptr;
  UInt16 itsCurrChar = 0;
  TLayPos itsEditPos;
  CTextFrameHost* itsFrame = nullptr;
  CurrentStyle itsStyle;
  UInt8 itsPageNumbersLive = 1;

  LayoutContext itsLayout;
  Rect itsTextRect{};
  TTextLayout itsLine;  // the line record in work
  // The run cache: characters run start to run end lie in the last run found.
  SInt32 itsRunStart = -1, itsRunEnd = -1, itsRunLimit = -1;
  // The layout work area of the paragraph in work.
  struct LayWork {
    TChars chars;
    TParagraph parag;
    TTabSheet tabs;
    FontInfo fontInfo;
    TTextPrefs prefs;
    SInt16 kerning = 0, tracking = 0, smallCapsSize = 0, raise = 0, drop = 0;
    bool framesFirstLine = false;
    bool portOnSheet = false;  // the port holds the sheet's text for unstyled characters
  } itsWork;
  SInt32 itsKeepTogether = -1, itsKeepWithNext = -1;
  struct Align {
    SInt16 offset = 0, remainder = 0;
    UInt8 fine = 0;
  } itsAlign;
  SInt16 itsLowestBaseline = 0;

  bool itsPendingStyle = false;
  Point itsColumnPoint{};  // the caret's point (page), the column of Up and Down
  RgnHandle itsSelectRgn = nullptr;
  // The range the last quadruple click chose; a deletion of exactly it removes the paragraph.
  TLayPos itsQuadFirst{-1, 0}, itsQuadLast{-1, 0};
  struct Found {
    UInt16 first = 0, last = 0;
    SInt32 parag = -1, parag2 = -1;  // parag2 -1 while nothing is found
  } itsFound;
  bool itsFoundFlag = false;
  // The spelling walk: its mode, the paragraph being checked and the one after the last, and
  // the reported word's bounds.
  struct SpellWalk {
    UInt8 mode = 0;
    SInt32 index = 0, last = 0;
    UInt16 start = 0, end = 0;
  } itsSpell;
  SInt32 itsReplaced = 0;
};

// Among the stops with a position above 0 and above pos (and below 32000), the index of the
// nearest (the first of equal ones); -1 when none.
SInt16 FindTab(SInt16 pos, const TTabSheet& tabs);
