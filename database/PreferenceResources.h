// The preferences file's resources as the merge values use them. The label document's
// preferences implement the store; without one nothing is kept.
#pragma once
#include "platform/MacTypes.h"

class PreferenceResources {
 public:
  virtual ~PreferenceResources() = default;
  // A new copy of the resource's data (the caller owns it), or null when it is missing.
  virtual Handle GetResourceFromPref(ResType type, SInt16 id) = 0;
  // Replaces the resource's data by a copy of the block, or adds it under the name; the
  // resource result.
  virtual OSErr SetResourceToPref(Handle data, ResType type, SInt16 id, ConstStr255Param name) = 0;
};

// The store in use (null: none). Not owned.
void SetPreferenceResources(PreferenceResources* store);
PreferenceResources* GetPreferenceResources();
