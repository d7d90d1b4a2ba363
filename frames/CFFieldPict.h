// The field picture frame (kind 15): a picture frame whose picture file is named, record by
// record, by a database field holding a path (by default field 18, the image path). Designed,
// it shows a bold line with the field's bracketed name; in preview and print the file of the
// current record's path, or a placeholder line when there is no such file. Only the file
// reference is stored (embed 0); the picture is fetched again on first use.
#pragma once
#include "frames/CFPict.h"

class CFFieldPict : public CFPict {
 public:
  // Files beyond this size are not taken for pictures.
  static constexpr SInt64 kMaxPictureFileBytes = SInt64(64) << 20;

  CFFieldPict();

  SInt16 GetFrameType() override;
  // The base's, then the picture is fetched again.
  void SetBasePreview(UInt8 show) override;
  // Brings the picture up to date with the field first; while printing, a placeholder is
  // printed only when the document asks for placeholders.
  short Load(UInt8 which) override;

  // A new picture of one line: the frame's text in bold 12 points; in preview and print the
  // missing-picture text.
  virtual PicHandle MakeNamePict();
  // Binds the frame to the file of the current record's path, or makes the placeholder: 1 when
  // the placeholder was made, else the path lookup's result (0: the file is bound).
  virtual short GetBasePicture();

  // The field's value for the current record while printing or previewing values, otherwise
  // its bracketed name.
  void GetTextString(UInt8* out);
  // Resolves a record's path: with a '/' a Linux path, absolute or from the folder (vRefNum,
  // dirID); otherwise the classic form, full or partial from that folder. 1 when it names a
  // folder; fnfErr when it names no regular file of at most kMaxPictureFileBytes (a device, a
  // pipe, a huge file); else the lookup's result.
  static short PathToFSSpec(SInt16 vRefNum, SInt32 dirID, const UInt8* path, FSSpec* spec);

 protected:
  bool ShowsValues() const { return itsPrinting || itsPlace.showBaseValues; }
  // Frees the pictures and installs a placeholder from MakeNamePict; 1.
  short TakeNamePict();

  SInt16 itsRefresh = 1;  // the picture must be fetched again before it is used
};
