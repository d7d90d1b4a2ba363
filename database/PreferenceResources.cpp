#include "database/PreferenceResources.h"

namespace {

PreferenceResources* gStore = nullptr;

}  // namespace

void SetPreferenceResources(PreferenceResources* store) { gStore = store; }

PreferenceResources* GetPreferenceResources() { return gStore; }
