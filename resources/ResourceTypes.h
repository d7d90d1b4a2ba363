// The compilers of the resource types, one small function each: each reads the body of one
// resource and appends its stored bytes. A new type is one function and one table row.
#pragma once
#include <map>

#include "platform/BigEndian.h"
#include "resources/ResourceSource.h"

namespace rescomp {

using TypeCompiler = void (*)(Body& body, be::Writer& out);

const std::map<ResType, TypeCompiler>& TypeCompilers();

}  // namespace rescomp
