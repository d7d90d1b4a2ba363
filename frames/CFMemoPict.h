// The memo picture frame (kind 19): a record's picture memo (field 26, Image), a JPEG in the
// database's memo file. Designed, it shows the empty-picture placeholder (picture 2200) with
// "[Image]" over it; in preview and print the current record's picture, or without an active
// database the sample picture of the preferences file (picture 128).
#pragma once
#include "frames/CFFieldPict.h"

class CFMemoPict : public CFFieldPict {
 public:
  CFMemoPict();

  SInt16 GetFrameType() override;
  // In preview and print a copy of picture 2200; designed the bracketed field name in the
  // frame's bounds, over picture 2200 when there is one.
  PicHandle MakeNamePict() override;
  // Gives the frame the record's (or the sample's) picture: 0. Otherwise, or designed, the
  // placeholder is made once: 1.
  short GetBasePicture() override;

 private:
  // The picture for the current record in preview and print; null when there is none.
  PicHandle RecordPicture();
};
