// What the files of a database hold, measured against the counts its configuration block
// keeps. Opening measures before it changes anything, so a records file cut short, a block
// whose counts were damaged, or notes and pictures lost from the memo file are reported and
// offered the salvage instead of opening with part of the records and no word.
#pragma once
#include <string>

#include "database/BaseConfig.h"
#include "platform/MacTypes.h"

struct BaseFilesCheck {
  SInt32 images = 0;        // sound record images from the first record position on
  SInt32 strayBytes = 0;    // bytes behind the last sound image
  SInt32 linksOutside = 0;  // note and picture links of live records past the memo's end
  OSErr error = noErr;      // the records file could not be read

  // Reads the records file `recordsRef` (never writes it) from `firstPos`; memo links are
  // checked against `memoLength` when it is not negative.
  static BaseFilesCheck Measure(SInt16 recordsRef, SInt32 firstPos, SInt32 memoLength);
  bool Matches(const TBasePrefix& prefix) const;
  // What does not match, as the end of a sentence of the message.
  std::string Describe(const TBasePrefix& prefix) const;
};
