// The preferences file "MoravellaLabels.Prefs" in the preferences folder: one resource per kind
// of setting, and one 140-byte view-state record per label document ('LABL') and database
// window ('DLDB'), found by name. The file is never kept open: each writer opens it, makes it
// the current resource file, works, and puts everything back; readers take the resources as last
// read while the file is unchanged. Readers never create the file or its folder; writers do. Results are the file system's or resource manager's codes (0 success).
#pragma once
#include "document/TPref.h"
#include "document/TPrefGlobal.h"
#include "platform/Files.h"

constexpr ResType kLabelViewType = FourCC("LABL");
constexpr ResType kDatabaseViewType = FourCC("DLDB");
constexpr ResType kDocPrefsType = FourCC("DPRF");
constexpr ResType kAppRectType = FourCC("RECT");
constexpr SInt16 kPrefsResourceID = 128;
constexpr OSType kPrefsFileType = FourCC("Pref");
constexpr OSType kPrefsFileCreator = FourCC("DU_2");
constexpr const char* kPrefsFileName = "MoravellaLabels.Prefs";

// The result of a reader that found nothing.
constexpr OSErr kPrefNotFound = 1;

// Opens the file's resource fork (made current) or data fork; *refNum is kResFileNotOpened (-1)
// when not opened. `create` makes a missing file with an empty resource fork.
OSErr OpenPrefsResFile(SInt8 permission, bool create, SInt16* refNum, bool resourceFork);
// The preferences file's specification; its folder is made when missing and asked for (fnfErr
// when it is missing and not to be made).
OSErr GetPrefsFileSpec(FSSpec* spec, bool createFolder);

// The record of the type whose name (offset 34) equals `name` exactly; *record is cleared
// first. kPrefNotFound when there is none.
OSErr GetPrefs(TPrefGlobal* record, ConstStr255Param name, ResType type);
// Stores the record under its name, adding a resource with a new id when there is none.
OSErr SavePrefs(const TPrefGlobal& record, ConstStr255Param name, ResType type);

// 'DPRF' 128; *pref is cleared first. A resource shorter than 60 bytes counts as absent.
OSErr GetDocPrefs(TPref* pref);
OSErr SetDocPrefs(const TPref& pref);
// 'RECT' 128: the main window's rectangle, global coordinates. kPrefNotFound (and 0, 0, 0, 0)
// when none is stored or it is shorter than 8 bytes.
OSErr GetAppRectPref(Rect* rect);
OSErr SetAppRectPref(const Rect& rect);

// A copy of the resource (the caller owns it); null when absent or the file cannot be opened.
Handle GetResourceFromPref(ResType type, SInt16 id);
// Replaces the resource's contents by a copy of the block, or adds a copy under the name.
OSErr SetResourceToPref(Handle block, ResType type, SInt16 id, ConstStr255Param name);
// Takes the resource out of the file; noErr too when there is none or no file.
OSErr RemoveResourceFromPref(ResType type, SInt16 id);
