// The story script of the text test programs, one command a line (UTF-8, numbers decimal or
// 0x hex), run on a TextTestHost:
//   import FILE                        FILE's text in front of the story (ImportText, replace)
//   add TEXT                           a new last paragraph holding TEXT
//   apply P FROM TO MASK FACEMODE V... an attribute request on paragraph P (AddNew)
//   insert P POS TEXT                  TEXT inserted at POS, the runs shifted
//   delete P FROM TO                   FROM to TO removed, the carriage return kept, runs shifted
//   field P POS ID LEN                 a merge field anchored at POS, then the fields refreshed
//   page P POS FORMAT                  a page-number field anchored at POS, then refreshed
//   export FILE                        the story's characters into FILE (ExportText)
//   read FILE OFFSET COUNT             the story read back from a written FILE as the document
//                                      reader reads it
//   styles P                           per character of P, what GetStyleAt gives
// and, changing the style sheet "Normal" that every paragraph uses:
//   sheet tab POS KIND FILL            a tab stop (KIND 0 left, 1 right, 2 centre; FILL a code)
//   sheet above|below WIDTH STYLE COLOR POSITION   a rule above or below each paragraph
//   sheet space BEFORE AFTER           space before and after each paragraph
//   sheet leading LEADING STEP         fixed leading (0 automatic) and step-leading mode
//   sheet indent LEFT RIGHT FIRST      indents
#pragma once
#include <string>

#include "support/TextTestHost.h"

class ScriptError {
 public:
  explicit ScriptError(std::string message) : message_(std::move(message)) {}
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

class StoryScript {
 public:
  explicit StoryScript(TextTestHost& host) : host_(host) {}
  // Runs one line; throws ScriptError.
  void Run(const std::string& line);
  // Runs every line of a file; the error names the line.
  void RunFile(const std::string& path);
  void WriteStory(const std::string& path);

 private:
  long Number(std::istringstream& in);
  // The rest of the line after one blank: a path as it stands, a text as Mac Roman.
  static std::string Path(std::istringstream& in);
  static std::string Text(std::istringstream& in);
  // Makes paragraph P the paragraph in work.
  void Paragraph(long index);
  void Import(const std::string& path);
  void Read(const std::string& path, long offset, long count);
  void Styles(long index);
  void Sheet(std::istringstream& in);

  TextTestHost& host_;
};
