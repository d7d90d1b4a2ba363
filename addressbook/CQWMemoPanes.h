// The memo accessors: a record's two memos moved between the memo file's data and the database
// window's picture pane (110) and note pane (111). The picture memo is JPEG data of data type
// 'JPEG', the note memo plain text of data type 0. The database document keeps one and answers
// its memo calls through it.
#pragma once
#include "platform/Memory.h"

class CMemoTextView;
class CPicture;

constexpr SInt32 kPictureMemoType = FourCC("JPEG");
constexpr SInt32 kTextMemoType = 0;

class CQWMemoPanes {
 public:
  CQWMemoPanes(CPicture* picture, CMemoTextView* text) : itsPicture(picture), itsText(text) {}

  // The JPEG data shown in the picture pane (none when it cannot be read); the caller keeps
  // and releases the data.
  void SetMemoPict(Handle data, SInt32 dataType, SInt32 validity);
  // The text shown in the note pane; null empties it. The caller keeps the handle.
  void SetMemoText(Handle text, SInt32 dataType, SInt32 validity);
  // The picture as new JPEG data, or null when the pane has none or the conversion fails.
  Handle GetMemoPict(SInt32* dataType) const;
  // A copy of the note, or null when it is empty or cannot be copied.
  Handle GetMemoText(SInt32* dataType) const;
  void EmptyMemoPict();
  void EmptyMemoText();
  bool IsChangeMemoPict() const;
  bool IsChangeMemoText() const;

 private:
  CPicture* itsPicture;
  CMemoTextView* itsText;
};
