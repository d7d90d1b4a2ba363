// Random editing scripts against a plain model of the text: the story as one string with a
// carriage return after every paragraph, a caret and a selection as offsets into it.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EditScript.h"
#include "text/LayoutFixture.h"

namespace {

// The model the real story is held against. The text ends with a carriage return that no operation
// removes, the caret stays between 0 and Last(), and start is below end while selected is true.
struct PlainText {
  std::string text = "\r";
  size_t caret = 0;
  bool selected = false;
  size_t start = 0, end = 0;
  std::string clip;
  bool hasClip = false;

  size_t Last() const { return text.size() - 1; }
  void Drop() { selected = false; }
  void Remove(size_t a, size_t b) {
    text.erase(a, b - a);
    caret = a;
    selected = false;
  }
  // The selection goes first, which also moves the caret to its start, so the new text takes the
  // selection's place.
  void Insert(const std::string& s) {
    if (selected) Remove(start, end);
    text.insert(caret, s);
    caret += s.size();
  }
  // Forward deletion stops before the final return. Deleting an earlier return joins two
  // paragraphs without special treatment, because the story is a single string.
  void Erase(bool forward) {
    if (selected) return Remove(start, end);
    if (forward && caret < Last()) text.erase(caret, 1);
    if (!forward && caret > 0) text.erase(--caret, 1);
  }
  void Move(bool right, bool shift) {
    const size_t now = right ? std::min(caret + 1, Last()) : (caret > 0 ? caret - 1 : 0);
    // Shift at either end of the story leaves an existing selection as it is. Without Shift the
    // selection is dropped and the caret moves one step from where it was, not to the selection's
    // edge.
    if (!shift || (selected && now == caret)) {
      if (!shift) Drop();
      caret = now;
      return;
    }
    // Extending moves one edge by a step. With 2 to 5 selected and the caret at 5, Shift-Left
    // gives 2 to 4; with the caret at 2, Shift-Right gives 3 to 5. A new selection spans the old
    // and new caret positions.
    if (!selected) {
      start = std::min(caret, now);
      end = std::max(caret, now);
      selected = start != end;
    } else if (right) {
      (now > end ? end : start) = now;
    } else {
      (now < start ? start : end) = now;
    }
    if (start > end) std::swap(start, end);
    // Shrinking to nothing ends the selection, so a later insertion does not treat an empty range
    // as text to replace.
    if (start == end) selected = false;
    caret = now;
  }
  // Copying without a selection keeps the earlier clip.
  void Copy() {
    if (!selected) return;
    clip = text.substr(start, end - start);
    hasClip = true;
  }
};

class EditingModelTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    Frame(Rect{0, 0, 30000, 30000});
  }

  // Turns a model offset into paragraph and character. The texts include their returns, so with
  // "ab" and "cd" offset 2 is 0 2, on the return, and 3 is 1 0. The offset must lie below the
  // story's total length, or the loop runs past the last paragraph.
  TLayPos At(size_t offset) {
    const std::vector<std::string> texts = host.Texts();
    SInt32 p = 0;
    while (offset >= texts[size_t(p)].size()) offset -= texts[size_t(p++)].size();
    return TLayPos{p, UInt16(offset)};
  }
  static std::string Pos(const TLayPos& at) {
    return std::to_string(at.parag) + " " + std::to_string(at.pos);
  }
  std::string Story() {
    std::string joined;
    for (const std::string& t : host.Texts()) joined += t;
    return joined;
  }
  // The reverse of At(): the lengths of the earlier paragraphs, returns included, plus the
  // position in its own.
  size_t Offset(const TLayPos& at) {
    const std::vector<std::string> texts = host.Texts();
    size_t offset = at.pos;
    for (SInt32 i = 0; i < at.parag; ++i) offset += texts[size_t(i)].size();
    return offset;
  }
};

// Twelve seeds run 250 commands each. The generator starts from the seed, so a failure can be
// repeated, and the trail in the message is the script that led to it.
TEST_F(EditingModelTest, RandomScriptsEndAsThePlainModelAndUndoRestoresTheText) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 random(seed);
    // Story and clipboard start empty like the fresh model; a clip left from the previous seed
    // would make an early paste differ.
    host.NewStory();
    host.clipboard().DeleteAllData();
    EditScript script(host);
    PlainText model;
    std::string out, trail;
    const auto pick = [&](size_t n) { return size_t(random() % n); };
    for (int step = 0; step < 250; ++step) {
      std::string line;
      const std::string before = model.text;
      bool edits = true;
      switch (pick(14)) {
        case 0:
        case 1:
        case 2: {
          // Index 3 is the space, so words and gaps both arise; the literal's closing zero at
          // index 7 is never picked.
          const char c = "abc xyz"[pick(7)];
          line = std::string("type ") + c;
          model.Insert(std::string(1, c));
          break;
        }
        case 3:
          line = "key return";
          model.Insert("\r");
          break;
        case 4:
          line = "key backspace";
          model.Erase(false);
          break;
        case 5:
          line = "key delete";
          model.Erase(true);
          break;
        case 6:
        case 7: {
          const bool right = pick(2), shift = pick(2);
          line = std::string("key ") + (right ? "right" : "left") + (shift ? " shift" : "");
          model.Move(right, shift);
          edits = false;
          break;
        }
        case 8: {
          // Offsets run from 0 to the last return. At() reads the real story before the command
          // runs, which works because story and model agree at that point.
          size_t a = pick(model.text.size()), b = pick(model.text.size());
          if (a > b) std::swap(a, b);
          line = "select " + Pos(At(a)) + " " + Pos(At(b));
          // Two equal offsets select nothing but still move the caret there.
          model.selected = a != b;
          model.start = a;
          model.end = b;
          model.caret = b;
          edits = false;
          break;
        }
        case 9: {
          const size_t k = pick(model.text.size());
          line = "caret " + Pos(At(k));
          model.Drop();
          model.caret = k;
          edits = false;
          break;
        }
        case 10:
          line = "copy";
          model.Copy();
          edits = false;
          break;
        case 11:
          line = "cut";
          if (model.selected) {
            model.Copy();
            model.Erase(true);
          }
          break;
        case 12:
          line = "paste";
          if (model.hasClip) model.Insert(model.clip);
          break;
        default:
          line = "type ab";
          model.Insert("ab");
          break;
      }
      trail += line + "\n";
      script.Run(line, out);
      // Comparing after each command stops at the first difference, before later commands can hide
      // it.
      ASSERT_EQ(Story(), model.text) << "seed " << seed << "\n" << trail;
      TLayPos start, end;
      const bool selected = story().GetSelection(start, end);
      ASSERT_EQ(selected, model.selected) << "seed " << seed << "\n" << trail;
      if (selected) {
        ASSERT_EQ(Offset(start), model.start) << "seed " << seed << "\n" << trail;
        ASSERT_EQ(Offset(end), model.end) << "seed " << seed << "\n" << trail;
      }
      ASSERT_EQ(Offset(host.Caret()), model.caret) << "seed " << seed << "\n" << trail;
      if (edits && pick(8) == 0) {
        const size_t keptCaret = model.caret;
        script.Run("undo", out);
        ASSERT_EQ(Story(), before) << "seed " << seed << "\n" << trail << "undo\n";
        // The model goes on from the text after the command: redo it by running it again.
        script.Run(line, out);
        ASSERT_EQ(Story(), model.text) << "seed " << seed << "\n" << trail << "redo\n";
        ASSERT_EQ(Offset(host.Caret()), keptCaret) << "seed " << seed << "\n" << trail;
      }
    }
  }
}

}  // namespace
