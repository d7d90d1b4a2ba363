// The resource manager: open resource files in a chain searched from the current file
// toward the application's own resources, which are always at the end of the chain.
//
// The application's resource file ("MoravellaLabels.rsrc", built from resources/*.r) is opened
// on first use; it is looked for next to the executable, then in ../bin (the test executables
// live in build/tests) and in ../share/moravella-labels. A user file's resource fork lives in
// its AppleDouble companion "._NAME".
//
// A resource's handle belongs to its file until ReleaseResource or DetachResource. A write
// stores the whole file at once (a new copy renamed over the old one); the data of a resource
// is written from its handle only when it was marked with ChangedResource.
#pragma once
#include <filesystem>

#include "platform/Files.h"
#include "platform/ResourceFork.h"

using StringHandle = unsigned char**;

constexpr SInt16 kResFileNotOpened = -1;
constexpr const char* kApplicationResourceFileName = "MoravellaLabels.rsrc";

OSErr ResError();

// The application's resource file; opened on first use of any resource call.
std::filesystem::path ApplicationResourcePath();
SInt16 ApplicationResFile();

// Opens a user file's resource fork (kResFileNotOpened on failure: fnfErr for a missing file,
// eofErr when it has no resource fork, mapReadErr when the fork is damaged) and makes it the
// current resource file. Opening an open file again returns its reference number.
SInt16 FSpOpenResFile(const FSSpec* spec, SInt8 permission);
// The same for a file named in the default folder.
SInt16 OpenResFile(ConstStr255Param fileName);
// A file that is itself a resource container (its data is the resource-fork layout).
SInt16 OpenResourceContainer(const std::filesystem::path& path, SInt8 permission);
// Creates the file when missing and gives it an empty resource fork (dupFNErr when it has one).
void FSpCreateResFile(const FSSpec* spec, OSType creator, OSType fileType, SInt16 scriptTag);
// Writes pending changes, disposes of the file's handles and takes it out of the chain.
void CloseResFile(SInt16 refNum);
void UpdateResFile(SInt16 refNum);
void UseResFile(SInt16 refNum);
SInt16 CurResFile();
SInt16 HomeResFile(Handle resource);

// Searches the chain from the current file; the 1-forms search the current file only.
Handle GetResource(ResType type, SInt16 id);
Handle Get1Resource(ResType type, SInt16 id);
Handle GetNamedResource(ResType type, ConstStr255Param name);
Handle Get1NamedResource(ResType type, ConstStr255Param name);
SInt16 CountResources(ResType type);
SInt16 Count1Resources(ResType type);
Handle GetIndResource(ResType type, SInt16 index);   // 1-based over the chain
Handle Get1IndResource(ResType type, SInt16 index);  // 1-based in the current file
SInt16 Unique1ID(ResType type);  // an id from 128 up not used in the current file
void GetResInfo(Handle resource, SInt16* id, ResType* type, Str255 name);
SInt16 GetResAttrs(Handle resource);

// Adds a plain handle as a resource of the current file (addResFailed when that type and id
// are taken or the handle already is a resource).
void AddResource(Handle data, ResType type, SInt16 id, ConstStr255Param name);
void ChangedResource(Handle resource);
void WriteResource(Handle resource);
// Takes the resource out of its file; the handle becomes the caller's.
void RemoveResource(Handle resource);
void ReleaseResource(Handle resource);
void DetachResource(Handle resource);

// Item `index` (from 1) of string list 'STR#' listID; empty when there is none.
void GetIndString(Str255 text, SInt16 listID, SInt16 index);
// The string resource 'STR ' id (a resource handle; null when missing).
StringHandle GetString(SInt16 id);
