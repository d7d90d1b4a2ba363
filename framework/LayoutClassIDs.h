// Each layout class's four-character class id, named after the class, from the one table of
// layout classes (resources/LayoutClassTable.def): a class declares
//   static constexpr ClassIDT class_ID = LayoutClassID::CIntFieldN;
#pragma once
#include "framework/FrameworkTypes.h"

namespace LayoutClassID {
#define LAYOUT_CLASS(T, id, make, ...) inline constexpr ClassIDT T = FourCC(id);
#include "resources/LayoutClassTable.def"
}  // namespace LayoutClassID
