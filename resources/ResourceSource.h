// Reading the text sources of resources: tokens of one .r file, with the line of each, and the
// body of one resource as the type compilers see it.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/BigEndian.h"
#include "platform/MacTypes.h"

namespace rescomp {

// A source error; what() is "FILE:LINE: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

struct Token {
  enum Kind { kWord, kNumber, kString, kCode, kOpen, kClose, kEnd } kind = kEnd;
  std::string text;  // a word; a string or code in Mac Roman
  long number = 0;
  int line = 0;
};

// Splits a source into tokens: words, numbers (decimal or 0x hex, with a sign), "strings"
// (UTF-8 in the source, Mac Roman in the token; escapes \" \\ \n \r \t), 'four-character
// codes', braces; '#' starts a comment to the end of the line.
std::vector<Token> Tokenize(const std::string& file, const std::string& text);

// The tokens between one resource's braces.
class Body {
 public:
  Body(const std::string& file, std::vector<Token> tokens, int closeLine)
      : file_(file), tokens_(std::move(tokens)), closeLine_(closeLine) {}
  bool AtEnd() const { return pos_ >= tokens_.size(); }
  bool NextIs(Token::Kind kind) const { return !AtEnd() && tokens_[pos_].kind == kind; }
  std::string Word();
  long Number(long min, long max);
  std::string String(size_t maxLength = 255);
  OSType Code();
  uint32_t Id();  // a 32-bit id or message: a number or a four-character code
  void Open();    // '{' of a nested group
  void Close();   // its '}'
  // A fault in what was just read, or in what comes next (or its absence).
  [[noreturn]] void Fail(const std::string& message) const;
  [[noreturn]] void FailAtNext(const std::string& message) const;
  [[noreturn]] void FailAtLine(int line, const std::string& message) const;
  // The line of what was just read.
  int Line() const;
  // The source file the body comes from.
  const std::string& File() const { return file_; }

 private:
  const Token& Take(Token::Kind kind, const char* what);
  std::string file_;
  std::vector<Token> tokens_;
  int closeLine_;
  size_t pos_ = 0;
};

// A text as stored: its length (8 bits), then its bytes.
void PutPString(be::Writer& out, const std::string& s);

}  // namespace rescomp
