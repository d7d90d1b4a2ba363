#include "document/CPrefResources.h"

#include "document/PrefsFile.h"

Handle CPrefResources::GetResourceFromPref(ResType type, SInt16 id) {
  return ::GetResourceFromPref(type, id);
}

OSErr CPrefResources::SetResourceToPref(Handle data, ResType type, SInt16 id,
                                        ConstStr255Param name) {
  return ::SetResourceToPref(data, type, id, name);
}
