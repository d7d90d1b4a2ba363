// Appending another database's live records, each with its note and picture, to an open engine:
// the merge of the database window. The other database is read by an engine of its own,
// opened read-only, and left as it was.
#pragma once
#include "database/BaseConfig.h"
#include "database/QWBase.h"

// Copies the note and the picture from the memo file of `from` into that of `to`, whose links
// must be clear; false when one could not be written.
bool CopyRecordMemos(CQWRecord& from, CQWRecord& to);

struct BaseMergeResult {
  bool opened = false;  // the other records file opened; nothing was appended when it did not
  SInt32 appended = 0;
  OSErr err = noErr;  // a memo or an append could not be written
};

// `cfg` is the other file's configuration block, already checked: its sort orders the records
// and its record count, bounded by the file's length, is the progress window's total. The
// progress window shows `title` and `message`; Command-period stops the walk between records.
BaseMergeResult AppendBase(CQWBase& into, const FSSpec& other, const TBaseData& cfg,
                           ConstStr255Param title, ConstStr255Param message);
