#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EditScript.h"
#include "text/LayoutFixture.h"

namespace {

class EditingTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    Frame(Rect{0, 0, 30000, 30000});
  }
  // Lays the paragraphs out and runs the script lines; what the last line's dump printed.
  std::string Edit(const std::vector<ParagSpec>& paragraphs, const std::vector<std::string>& lines) {
    Lay(paragraphs);
    EditScript script(host);
    std::string out;
    for (const std::string& line : lines) {
      out.clear();
      script.Run(line, out);
    }
    return out;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const std::string& t : host.Texts()) texts.push_back(t.substr(0, t.size() - 1));
    return texts;
  }
};

TEST_F(EditingTest, Debug) {
  Edit({{"abcd"}}, {"select 0 1 0 3"});
  CLTxtMng& clip = host.clipboard();
  EXPECT_EQ(clip.CopyData(story(), 0, 0, 0), 0);
  EXPECT_EQ(clip.GetCount(), 1);
  EXPECT_EQ(clip.LoadDataIndex(0, 0), 0);
  EXPECT_EQ(clip.GetCharCount(), 5);
  clip.DeleteAllData();
  Edit({{"abcd"}}, {"select 0 1 0 3", "copy"});
  EXPECT_EQ(host.ClipboardTexts(), std::vector<std::string>{"bc\r"});
  Edit({{"abcd"}}, {"select 0 1 0 3", "copy", "caret 0 4", "paste"});
  EXPECT_EQ(Texts(), std::vector<std::string>{"abcdbc"});
}

}  // namespace
