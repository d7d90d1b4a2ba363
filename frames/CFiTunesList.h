// The playlist frame (kind 18): a text frame holding the track browser's playlist as a story,
// one paragraph a track in up to five tab-separated columns. The story is rebuilt only when the
// columns or the text attributes change; between rebuilds it is an ordinary story.
#pragma once
#include "frames/CFText.h"

class CFiTunesList : public CFText {
 public:
  // The playlist record: the number, Song, Artist, Album and Time columns, the list following
  // the label's outline, and a setting nobody reads.
  static constexpr short kRecordSize = 7;
  static constexpr short kColumnCount = 5;
  static constexpr UInt8 kFollowsOutline = 5;

  CFiTunesList();

  SInt16 GetFrameType() override;
  // Part 0 (the border) only rebuilds the list: resized after a shade change, not after a
  // colour change.
  void SetColor(SInt16 value, UInt8 part) override;
  void SetShade(SInt16 value, UInt8 part) override;
  void SetFont(SInt16 font) override;
  void SetSize(SInt16 size) override;
  void SetFontStyle(SInt16 face, UInt8 plain) override;
  void SetAligment(SInt16 alignment) override;
  short Read(SInt16 refNum, SInt32 position) override;
  short Write(SInt16 refNum, SInt32 position) override;
  SInt32 GetSize() override;
  // While the track browser is shown and the document can host the dialog: the playlist
  // dialog on the record, the list rebuilt and resized on OK. Otherwise nothing.
  SInt32 FrameDialog(void* unused) override;
  // The copy takes the record and the alignment with the story.
  short CopyFrame(CFUndef* other) override;

  // The document rebuilds the story from the playlist, sizing the frame to it with `resize`.
  void UpdateList(UInt8 resize);

  const UInt8* GetListRecord() const { return itsList; }
  void SetListRecord(const UInt8* record);
  SInt16 GetAlignment() const { return itsAlignment; }

 private:
  UInt8 itsList[kRecordSize] = {1, 1, 1, 1, 1, 0, 0};
  SInt16 itsAlignment = 1;
};
