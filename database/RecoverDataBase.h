// Salvage of a damaged records file: the records area is searched for record markers, every
// stretch from one marker to the next that can be read as a record image is kept (its lengths
// repaired where they must be), and the kept images are written packed from the first-record
// position; the file is cut behind the last one.
#pragma once
#include <vector>

#include "platform/Files.h"
#include "platform/MacTypes.h"

// 1 without doing anything for a reference that is not positive; otherwise the salvage of the
// open file: 0, or 1 when a write failed. With `memoLength` not negative, a note or picture
// link at or past it (a memo file cut short) is cleared from the kept record.
short RecoverDataBase(SInt16 refNum, const FSSpec& spec, SInt32 start, SInt32 memoLength = -1);

class CRecoverDataBase {
 public:
  CRecoverDataBase(SInt16 refNum, SInt32 start, SInt32 memoLength = -1);

  // The whole pass; 0, or 1 when a write failed.
  short Recover(ConstStr255Param name);

 private:
  bool ReadRecord();
  bool TestRecord();
  void ClearLostMemos();
  void WriteRecord();
  void ErrorIO(OSErr err);
  OSErr ReadAt(SInt32 pos, UInt8* buffer, SInt32* count);

  SInt16 itsRefNum;
  SInt32 itsBufferSize;
  SInt32 itsWindowSize;
  SInt32 itsStart;
  SInt32 itsScan;
  SInt32 itsCandidateStart = 0;
  SInt32 itsCandidateLength = 0;
  SInt32 itsWritePos;
  SInt32 itsEOF = 0;
  SInt32 itsMemoLength;
  std::vector<UInt8> itsImage;  // the candidate, blanks behind it
  std::vector<UInt8> itsWindow;
  bool itsError = false;
  bool itsEnd = false;
};
