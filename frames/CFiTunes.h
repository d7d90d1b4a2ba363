// The music-track frame (kind 17): up to four fields of the current track (Song, Artist,
// Album, Time) laid out like an address block; designed, their bracketed names. Its size
// always follows the measured block.
#pragma once
#include "database/MusicFields.h"
#include "frames/CFText.h"

class CFiTunes : public CFText {
 public:
  static constexpr size_t kTailSize = sizeof(TiTunes);

  CFiTunes();

  SInt16 GetFrameType() override;
  short Read(SInt16 refNum, SInt32 position) override;
  short Write(SInt16 refNum, SInt32 position) override;
  SInt32 GetSize() override;
  // The music-track dialog on the selected music-track frames; 0 without the document's host.
  SInt32 FrameDialog(void* unused) override;
  void Invalid(UInt8 mark, UInt8 keepClip) override;
  void Undo() override;
  // The frame first takes the size of its block.
  void ScaleFRI(UInt8 withClip) override;
  short CopyFrame(CFUndef* other) override;
  // The track block in the frame's font at the view's scale, in its text colour.
  short DrawText() override;

  // Marks the frame, takes the flags and resizes the frame to the block.
  virtual void SetITunesInfo(TiTunes* info);
  // The block's rectangle at (0, 0), grown by the pen.
  virtual void CalcFrameRect(Rect& rect);

  const TiTunes& GetITunesInfo() const { return itsTrackFlags; }

 private:
  std::vector<std::string> FieldTexts();

  TiTunes itsTrackFlags = kDefaultTrackFlags;
  TiTunes itsUndoTrackFlags = kDefaultTrackFlags;
};
