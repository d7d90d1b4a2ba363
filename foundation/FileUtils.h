// File and disk helpers over the platform's file calls. They return the file system's result
// codes (0 for success) unless said otherwise; the few that show an alert say so.
#pragma once
#include "platform/Files.h"

// Free bytes of a volume (-1 or 0: the default volume) in 64 bits; an unreadable volume is an
// error.
OSErr GetDiskFreeSpace(SInt16 vRefNum, UInt64* freeBytes);
// True when the volume holding the open file has at least `bytes` free; otherwise shows the
// disk-full alert 2065 (or, when the volume cannot be read, the file-error alert) and is false.
Boolean IsFreeDisk(SInt16 refNum, UInt64 bytes);
// vLckdErr for a read-only volume, after note 2060 item 4 when `alert` is set.
OSErr IsDriveLocked(SInt16 vRefNum, Boolean alert);
OSErr FindFixDrive(SInt16* drive);  // always 0; sets nothing

// Whether the file's Finder information can be read. With `deleteIt` an existing file is
// deleted, and the result is true only when it is still there.
Boolean IsFileExist(const FSSpec* spec, Boolean deleteIt);
// 0, or fnfErr for a folder, opWrErr for an open file, vLckdErr for a locked file (after note
// 2060 item 2 or 3 when `alert` is set). A catalogue error gives 0.
OSErr IsFileOpened(const FSSpec* spec, Boolean alert);

// One write or read of exactly `count` bytes at the mark.
OSErr WriteSome(SInt16 refNum, const void* data, SInt32 count);
OSErr ReadSome(SInt16 refNum, void* buffer, SInt32 count);
// Reads one line, its carriage return or line feed included, as a zero-terminated string;
// the bytes consumed (0 at the end of the file). Longer lines come in pieces of size - 1.
SInt32 ReadStringFast(SInt16 refNum, char* buffer, SInt32 bufferSize);

OSErr GetFileCreatorType(const FSSpec* spec, OSType* creator, OSType* type);
OSType GetFSpFileType(const FSSpec* spec);  // 0 on any error
Boolean IsEqualFSSpec(const FSSpec* a, const FSSpec* b);

// Reads `*length` bytes from `offset` (0: to the end, and *length is set) into `block`,
// resized to fit. With a specification the file is opened read-only for the call; without
// one the open file `refNum` is read. A short read is ioErr.
OSErr HRead(const FSSpec* spec, SInt16 refNum, SInt32 offset, SInt32* length, Handle block);
// Appends the files (not folders) of the folder whose id is spec->parID to `block` as
// 70-byte stored specifications, in catalogue order; *count is how many.
OSErr GetListFile(const FSSpec* folder, Handle block, SInt32* count);
// Copies `count` bytes (-1: the whole source from its start) through a buffer of |kilobytes|
// KB, halved until it can be had; 1 when not even one byte can be allocated.
OSErr CopyFiles(SInt16 srcRefNum, SInt32 count, SInt16 dstRefNum, SInt16 kilobytes,
                Boolean watchCursor);

// Creates the file (its data fork, type and creator set; no resources, so no companion file
// where the name tells the type and creator) and opens its data fork. An existing
// file of that name is replaced only when the new one is closed with CloseFile: until then the
// new file is written beside it, so the old file survives any failure.
OSErr CreateOpenFile(const FSSpec* spec, OSType creator, OSType type, SInt8 permission,
                     SInt16* refNum);
OSErr OpenFile(const FSSpec* spec, SInt8 permission, SInt16* refNum);
// Creates the file only when its Finder information cannot be read, then opens its data fork.
OSErr OpenCreateFile(const FSSpec* spec, OSType creator, OSType type, SInt8 permission,
                     SInt16* refNum);
OSErr CloseFile(SInt16 refNum);

// *folderID is the new folder's id, or spec->parID on failure.
OSErr CreateNewFolder(const FSSpec* spec, SInt32* folderID);
// For a folder: its id becomes the specification's parent id (it now addresses its contents).
// dirNFErr for a missing item or a file.
OSErr Z_GetDownFolder(FSSpec* spec);
// The full colon-separated path ("Volume:folder:name", a folder with a trailing colon),
// at most 255 characters; fnfErr for a null specification.
OSErr FSSpec2Path(const FSSpec* spec, Str255 path);
