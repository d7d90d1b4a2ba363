// Writing and deleting resources of the current resource file.
#pragma once
#include "platform/MacTypes.h"

// Replaces or adds resource (type, id) with the data and writes it; the resource manager's result.
OSErr Write2Resource(ResType type, SInt16 id, const void* data, SInt32 length);
// The same without writing: the change reaches the file with the next UpdateResFile or
// CloseResFile, so that many resources go out in one write.
OSErr Put1Resource(ResType type, SInt16 id, const void* data, SInt32 length);
// resNotFound when there is no such resource in the current file.
OSErr DeleteResource(ResType type, SInt16 id);
