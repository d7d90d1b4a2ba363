// Turns resource sources into resource records. Each source is a sequence of
//   resource 'TYPE' ID ["name"] { body }
// where the body's form is the type's own (see ResourceTypes.cpp).
#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/ResourceFork.h"

namespace rescomp {

class ResourceCompiler {
 public:
  // Throws SourceError naming the file and line of the first fault.
  void AddSource(const std::string& file, const std::string& text);
  const std::vector<ResourceRecord>& resources() const { return resources_; }

 private:
  std::vector<ResourceRecord> resources_;
  std::map<std::pair<ResType, SInt16>, std::string> defined_;  // where each was defined
};

}  // namespace rescomp
