// build/bin/label_catalogue: the catalogue as the browser numbers it, the rows as read, and a
// catalogue format copied into the custom-formats file as editing it does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace {

std::vector<std::vector<std::string>> Lines(const std::string& out) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::istringstream f(line);
    for (std::string field; std::getline(f, field, '\t');) fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

class LabelCatalogueProgram : public ::testing::Test {
 protected:
  int Run(const std::string& args, std::string* out) {
    return testsupport::RunCommand(testsupport::ProgramPath("label_catalogue").string() +
                                       " --custom '" + custom.string() + "' " + args + " 2>&1",
                                   out);
  }
  testsupport::TempDir dir;
  std::filesystem::path custom = dir / "formats.lbf";
};

TEST_F(LabelCatalogueProgram, RowsComeInReadingOrderAndFormatsInItemIdOrder) {
  std::string out;
  ASSERT_EQ(Run("--rows", &out), 0) << out;
  auto rows = Lines(out);
  ASSERT_GE(rows.size(), 80u);
  EXPECT_EQ(rows.front()[0], "AveryA4.txt");  // the A4 resource is read first
  EXPECT_EQ(rows.back()[0], "AveryUS.txt");
  for (const auto& r : rows) ASSERT_EQ(r.size(), 14u);

  ASSERT_EQ(Run("--grouping 2", &out), 0) << out;
  auto formats = Lines(out);
  ASSERT_EQ(formats.size(), rows.size());  // the empty "Custom" adds no row
  // Grouped by type there are three categories (Laser, Inkjet, Custom): ids from 4 on.
  for (size_t i = 0; i < formats.size(); ++i) {
    ASSERT_EQ(formats[i].size(), 15u);
    EXPECT_EQ(formats[i][0], std::to_string(4 + i));
  }
  EXPECT_EQ(formats[0][1], "Laser");
  EXPECT_EQ(formats[0][2], rows[0][1]);
}

TEST_F(LabelCatalogueProgram, AddCopyNamesTheFormatCustomOnceOnly) {
  std::string out;
  ASSERT_EQ(Run("--add-copy 5160", &out), 0) << out;
  auto formats = Lines(out);
  ASSERT_FALSE(formats.empty());
  // 5160: 1 x 2-5/8 in, 3 x 10, top 0.5 in, left 3/16 in, pitch 2.75 x 1 in, radius 1/16 in.
  const std::vector<std::string> expected = {
      "Custom", "5160_custom", "189", "72", "36", "13.5", "0", "9", "3", "10", "2", "0", "4", "2"};
  EXPECT_EQ(std::vector<std::string>(formats.back().begin() + 1, formats.back().end()), expected);
  EXPECT_EQ(std::filesystem::file_size(custom), 124u);

  EXPECT_NE(Run("--add-copy 5160", &out), 0);
  EXPECT_NE(out.find("There is already a Label Type with this name!"), std::string::npos) << out;
  EXPECT_NE(Run("--add-copy NOSUCH", &out), 0);
  EXPECT_EQ(std::filesystem::file_size(custom), 124u);
}

TEST_F(LabelCatalogueProgram, ADamagedCustomFileOrBadArgumentsFail) {
  testsupport::WriteFileBytes(custom, std::vector<uint8_t>(100, 0));
  std::string out;
  EXPECT_EQ(Run("", &out), 1);
  EXPECT_NE(out.find("\"formats.lbf\" is damaged"), std::string::npos) << out;
  EXPECT_EQ(testsupport::ReadFileBytes(custom), std::vector<uint8_t>(100, 0));
  for (const char* args : {"--grouping 3", "--grouping", "--frobnicate"})
    EXPECT_EQ(Run(args, &out), 2) << args;
}

}  // namespace
