// The one registration entry point against the layouts: every class a layout of the
// application names is registered, the resource compiler's class table names the same class
// under the same id as the registry, and every class builds from the fields the compiler writes
// for it, reading exactly those bytes.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/AllClasses.h"
#include "framework/Application.h"
#include "framework/Layout.h"
#include "framework/Pane.h"
#include "platform/BigEndian.h"
#include "platform/ResourceFork.h"
#include "resources/LayoutClasses.h"
#include "support/TestSupport.h"

namespace {

std::string CodeText(uint32_t id) {
  std::string s;
  for (int shift = 24; shift >= 0; shift -= 8) s += char(id >> shift);
  return "'" + s + "'";
}

std::vector<ResourceRecord> Layouts(const std::filesystem::path& file) {
  std::vector<ResourceRecord> all, layouts;
  EXPECT_EQ(DecodeResourceFork(testsupport::ReadFileBytes(file), &all), noErr) << file;
  for (ResourceRecord& r : all)
    if (r.type == kLayoutResType) layouts.push_back(std::move(r));
  return layouts;
}

// The class ids of one object and its sub-objects (the layout is sound: the compiler wrote it).
void CollectClasses(be::Reader& r, std::set<ClassIDT>& ids) {
  ids.insert(r.U32());
  r.Skip(r.U32());
  for (UInt16 count = r.U16(); count > 0 && r.ok(); --count) CollectClasses(r, ids);
}

class ClassRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllClasses();
    app = std::make_unique<Application>();
  }
  std::unique_ptr<Application> app;
};

TEST_F(ClassRegistry, EveryClassALayoutOfTheApplicationNamesIsRegistered) {
  std::set<ClassIDT> named;
  for (const ResourceRecord& layout : Layouts(testsupport::ProgramPath("MoravellaLabels.rsrc"))) {
    be::Reader r(layout.data);
    r.U16();  // version
    CollectClasses(r, named);
    EXPECT_TRUE(r.ok()) << "layout " << layout.id;
  }
  EXPECT_FALSE(named.empty());
  for (ClassIDT id : named) EXPECT_TRUE(IsClassRegistered(id)) << CodeText(id);
}

TEST_F(ClassRegistry, TheCompilersTableNamesEachClassAsTheRegistryDoes) {
  for (const rescomp::LayoutClass& c : rescomp::LayoutClasses())
    EXPECT_EQ(RegisteredClassName(c.id), c.name) << CodeText(c.id);
}

// A value for a field the source must give, by the field's kind.
std::string RequiredValue(const rescomp::LayoutField& field) {
  using Kind = rescomp::LayoutField::Kind;
  switch (field.kind) {
    case Kind::kCode: return "'ICN#'";
    case Kind::kText: return "\"\"";
    default: {
      std::string zeros;
      for (int i = 0; i < field.count; ++i) zeros += " 0";
      return zeros;
    }
  }
}

TEST_F(ClassRegistry, EveryClassReadsExactlyTheFieldsTheCompilerWrites) {
  std::string source;
  const auto& classes = rescomp::LayoutClasses();
  for (size_t i = 0; i < classes.size(); ++i) {
    source += "resource 'Layo' " + std::to_string(1000 + i) + " { " + classes[i].name + " {";
    for (const rescomp::LayoutField& f : classes[i].fields)
      if (!f.fallback && f.kind != rescomp::LayoutField::Kind::kFlag &&
          f.kind != rescomp::LayoutField::Kind::kBits)
        source += " " + f.name + " " + RequiredValue(f);
    source += " } }\n";
  }
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir / "all.r", std::vector<uint8_t>(source.begin(), source.end()));
  std::string output;
  ASSERT_EQ(
      testsupport::RunCommand(testsupport::ProgramPath("rescomp").string() + " -o " +
                                  (dir / "all.rsrc").string() + " " + (dir / "all.r").string(),
                              &output),
      0)
      << output;
  const auto layouts = Layouts(dir / "all.rsrc");
  ASSERT_EQ(layouts.size(), classes.size());
  for (const ResourceRecord& layout : layouts) {
    const rescomp::LayoutClass& c = classes[size_t(layout.id - 1000)];
    std::string error;
    Pane* pane = BuildLayoutFromBytes(layout.data, app.get(), &error);
    EXPECT_TRUE(pane) << c.name << ": " << error;
    delete pane;
  }
}

}  // namespace
