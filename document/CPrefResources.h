// The preferences file as the store of the merge values' sample record and the return address
// (database/PreferenceResources.h). Start-up installs one.
#pragma once
#include "database/PreferenceResources.h"

class CPrefResources : public PreferenceResources {
 public:
  Handle GetResourceFromPref(ResType type, SInt16 id) override;
  OSErr SetResourceToPref(Handle data, ResType type, SInt16 id, ConstStr255Param name) override;
};
