// The open index file: block and header transfers. Every failure is fatal (IndexFatal), so
// callers only ever see complete, well-formed data.
#pragma once
#include <vector>

#include "database/IndexFatal.h"
#include "database/IndexFormat.h"
#include "platform/Files.h"

class IndexFile {
 public:
  // Deletes any file of that name, creates it (type 'MVix', creator 'DU_2') and opens it.
  void Create(const FSSpec& spec);
  // Opens an existing file for reading and writing.
  void Open(const FSSpec& spec);
  void Close();
  void Delete();  // after Close
  bool IsOpen() const { return refNum_ > 0; }

  // A short read of a block is an error, and so is a block that is not well formed.
  BLOCK ReadTreeBlock(SInt32 pos);
  BLOCK ReadFreeBlock(SInt32 pos);  // checks the free mark and the link
  void WriteBlock(SInt32 pos, const BLOCK& block);
  // Blocks one after another from pos, in one transfer.
  void WriteBlocks(SInt32 pos, const std::vector<BLOCK>& blocks);
  // False when the file is too short to hold a header.
  bool ReadHeader(IndexHeader* header);
  void WriteHeader(const IndexHeader& header);
  // Where a block appended to the file goes. Only this object writes the open file, so its
  // length is read once at opening and then followed.
  SInt32 End();

  // Ends the program over a block that is not what the tree expects there.
  [[noreturn]] void Damaged(SInt32 pos) { Fail(kIndexReadError, ioErr, pos); }

  // Closes the file and ends the program with the error alert.
  [[noreturn]] void Fail(const char* message, OSErr err, SInt32 pos);

 private:
  void ReadAt(SInt32 pos, UInt8* buffer, SInt32 count);
  void WriteAt(SInt32 pos, const UInt8* buffer, SInt32 count);

  FSSpec spec_;
  SInt16 refNum_ = 0;
  SInt32 end_ = 0;  // the file's length
};
