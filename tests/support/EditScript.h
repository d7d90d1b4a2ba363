// The editing script of edit_text and the editing tests, one command a line, run on a
// TextTestHost whose story is laid out in its one frame:
//   import FILE            FILE's text as the story (as story_tool)
//   type TEXT              one key event per character (UTF-8)
//   key NAME [shift] [cmd] return, enter, backspace, delete, left, right, up, down
//   caret P C              the caret at character C of paragraph P, no selection
//   select P C P C         a selection from the first position to the second
//   clicks N P C           a double, triple or quadruple click at that position
//   copy, cut, paste, undo the text tool's commands; each editing command first takes the
//                          tool's undo copy
//   attr NAME VALUE        the text tool takes VALUE (a face without its set and clear flags)
//                          and the command of NAME applies it to the selection or caret: font,
//                          size, face, plain (face with scripts), color, shade, tracking,
//                          smallcaps, subscript, baseline, leading, align
//   charinfo MASK FACEBITS the character dialog's end with the tool's values
//   find FIND/FLAGS        find next; FLAGS w whole word, c ignore case
//   replace FIND/WITH/FLAGS       replace the found text and find the next
//   replaceall FIND/WITH/FLAGS    replace every occurrence from the caret on
//   runs P                 the style runs of paragraph P (first, end, mask, values) and its
//                          override mask
//   dump                   the paragraphs, caret or selection, beeps and alerts since the last
//                          dump
// Every other line goes to the story script (tests/support/StoryScript.h).
#pragma once
#include <sstream>
#include <string>

#include "support/StoryScript.h"
#include "support/TextTestHost.h"

class EditScript {
 public:
  explicit EditScript(TextTestHost& host);
  // Runs one line, appending what it prints to `out`; throws ScriptError.
  void Run(const std::string& line, std::string& out);
  void RunFile(const std::string& path, std::string& out);
  // The dump's text of the story and the selection, without beeps and alerts.
  std::string State();

 private:
  void Key(std::istringstream& in);
  void Press(char c, UInt16 modifiers);
  void Clicks(long n, const TLayPos& pos);
  void Attribute(std::istringstream& in);
  void CharInfo(std::istringstream& in);
  void Find(UInt8 mode, std::istringstream& in);
  std::string Runs(long index);
  std::string Dump();
  long Number(std::istringstream& in);
  TLayPos Position(std::istringstream& in);

  TextTestHost& host_;
  StoryScript story_;
  long beeps_ = 0;
  size_t alerts_ = 0;
};
