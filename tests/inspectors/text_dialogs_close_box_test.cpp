// The close box of each text dialog (character, paragraph, tabs, find): the window has one, and
// a click on it closes the window as Cancel does, leaving the story as it was.
#include <functional>

#include "TextDialogsFixture.h"
#include "inspectors/CDFindText.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/WindowSystem.h"

namespace closeboxtest {

using texttest::TextDialogDocument;

class TextDialogCloseBox : public TextDialogDocument {
 protected:
  // What a dialog could change: the first character's face, the first paragraph, the stops.
  std::string StoryState() {
    const TParagraph parag = Paragraph();
    const TTabSheet tabs = StoredTabs();
    std::string state = "face " + std::to_string(StyleAt(1).face) + " left " +
                        std::to_string(parag.leftIndent) + " first " +
                        std::to_string(parag.firstIndent) + " stops";
    for (const TTabStop& stop : tabs.stops)
      if (stop.position >= 0) state += " " + std::to_string(stop.position);
    return state;
  }
};

TEST_F(TextDialogCloseBox, EachTextDialogHasOneAndItClosesLikeCancel) {
  const struct {
    const char* name;
    CommandT command;
    std::function<void(Window*)> edit;  // what OK would apply
  } cases[] = {
      {"character", 13209, [](Window* w) { ClickControl(w, 5); }},  // Bold
      {"paragraph", 13210, [](Window* w) { TypeIn(w, 4, "36"); }},  // left indent
      {"tabs", 13204,
       [](Window* w) {
         TypeIn(w, 8, "36");  // a stop at 36, added
         ClickControl(w, 11);
       }},
      {"find", 13002, [](Window* w) { TypeIn(w, CDFindText::kFindField, "b"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RenewDocument();
    doc->GetPrefs().rulerUnit = 2;  // points
    FrameWith("ab");
    SelectAllText();
    const std::string before = StoryState();
    Window* dialog = Open<Window>(c.command);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->HasAttribute(kWindowAttrCloseBox)) << "the window shows a close box";
    c.edit(dialog);
    Headless().PostCloseBox(dialog->GetSerial());
    RunInput();
    EXPECT_FALSE(IsOpen(dialog) && dialog->IsVisible()) << "closed";
    EXPECT_EQ(StoryState(), before) << "nothing applied";
    if (c.command == 13002) {
      EXPECT_EQ(CDFindText::FindWindowOf(doc.get()), nullptr) << "the next find opens anew";
    }
  }
}

}  // namespace closeboxtest
