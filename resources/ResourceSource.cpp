/*
 * Reading happens in two stages. Lexer walks the text once, skips blanks and comments before each
 * token and stamps the token with its line; quoted text becomes Mac Roman there, so later length
 * checks count stored bytes. Body then moves a cursor over one resource's tokens: its readers go
 * through Take, which checks the kind before advancing, so the token before the cursor is the one
 * just read. The failure methods rely on this to choose the line of the SourceError they throw.
 */
#include "resources/ResourceSource.h"

#include <cctype>
#include <climits>

#include "platform/MacRoman.h"

namespace rescomp {

namespace {

class Lexer {
 public:
  Lexer(const std::string& file, const std::string& text) : file_(file), text_(text) {}

  std::vector<Token> Run() {
    std::vector<Token> tokens;
    while (SkipSpace(), pos_ < text_.size()) tokens.push_back(Next());
    return tokens;
  }

 private:
  void SkipSpace() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else {
        return;
      }
    }
  }

  // Needs pos_ on a character that is not blank, which Run ensures by calling SkipSpace first. A
  // sign starts a number only when a digit follows directly.
  Token Next() {
    Token t;
    t.line = line_;
    char c = text_[pos_];
    if (c == '{' || c == '}') {
      t.kind = c == '{' ? Token::kOpen : Token::kClose;
      ++pos_;
    } else if (c == '"') {
      t.kind = Token::kString;
      t.text = MacRoman(Quoted('"'));
    } else if (c == '\'') {
      t.kind = Token::kCode;
      t.text = MacRoman(Quoted('\''));
      // Counted after conversion, so an accented letter of two UTF-8 bytes is one character.
      if (t.text.size() != 4) throw SourceError(file_, t.line, "a type code has four characters");
    } else if (std::isdigit(uint8_t(c)) || ((c == '-' || c == '+') && pos_ + 1 < text_.size() &&
                                            std::isdigit(uint8_t(text_[pos_ + 1])))) {
      t.kind = Token::kNumber;
      t.number = Number();
    } else if (std::isalpha(uint8_t(c)) || c == '_') {
      t.kind = Token::kWord;
      while (pos_ < text_.size() && (std::isalnum(uint8_t(text_[pos_])) || text_[pos_] == '_'))
        t.text += text_[pos_++];
    } else {
      throw SourceError(file_, line_, std::string("unexpected character '") + c + "'");
    }
    return t;
  }

  // Starts on the opening quote and leaves pos_ just after the closing one. A raw line end is
  // refused even after a backslash, so line_ needs no update here.
  std::string Quoted(char quote) {
    int startLine = line_;
    std::string out;
    for (++pos_;; ++pos_) {
      if (pos_ >= text_.size() || text_[pos_] == '\n')
        throw SourceError(file_, startLine, "unterminated text");
      char c = text_[pos_];
      if (c == quote) {
        ++pos_;
        return out;
      }
      if (c != '\\') {
        out += c;
        continue;
      }
      if (++pos_ >= text_.size()) throw SourceError(file_, startLine, "unterminated text");
      switch (text_[pos_]) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case '\\': out += '\\'; break;
        case '"': out += '"'; break;
        case '\'': out += '\''; break;
        default: throw SourceError(file_, line_, std::string("unknown escape \\") + text_[pos_]);
      }
    }
  }

  std::string MacRoman(const std::string& utf8) {
    // NUL stands in for what cannot be converted, so a NUL in the source is refused too.
    // Converting back catches any other change to the text.
    std::string mac = Utf8ToMacRoman(utf8, '\0');
    if (mac.find('\0') != std::string::npos || MacRomanToUtf8(mac) != utf8)
      throw SourceError(file_, line_, "text has characters outside Mac Roman");
    return mac;
  }

  long Number() {
    size_t used = 0;
    long value = 0;
    try {
      // Base 0 takes the base from the prefix: 0x1F gives 31. The 24 characters bound the copy; a
      // longer number either overflows here or leaves a digit for the check below.
      value = std::stol(text_.substr(pos_, 24), &used, 0);
    } catch (const std::exception&) {
      throw SourceError(file_, line_, "bad number");
    }
    pos_ += used;
    // Refuses 12ab as a whole instead of splitting it into a number and a word.
    if (pos_ < text_.size() && std::isalnum(uint8_t(text_[pos_])))
      throw SourceError(file_, line_, "bad number");
    return value;
  }

  const std::string& file_;
  const std::string& text_;
  size_t pos_ = 0;
  int line_ = 1;
};

const char* KindName(Token::Kind kind) {
  switch (kind) {
    case Token::kWord: return "a word";
    case Token::kNumber: return "a number";
    case Token::kString: return "a text in double quotes";
    case Token::kCode: return "a four-character code";
    case Token::kOpen: return "'{'";
    case Token::kClose: return "'}'";
    default: return "the end";
  }
}

}  // namespace

std::vector<Token> Tokenize(const std::string& file, const std::string& text) {
  return Lexer(file, text).Run();
}

void Body::Fail(const std::string& message) const {
  // With nothing read yet there is no earlier token to blame, so the next one gives the line.
  // FailAtNext does not return.
  if (pos_ == 0) FailAtNext(message);
  FailAtLine(Line(), message);
}

void Body::FailAtNext(const std::string& message) const {
  // Something absent is reported at the closing brace.
  FailAtLine(AtEnd() ? closeLine_ : tokens_[pos_].line, message);
}

void Body::FailAtLine(int line, const std::string& message) const {
  throw SourceError(file_, line, message);
}

int Body::Line() const { return pos_ == 0 ? closeLine_ : tokens_[pos_ - 1].line; }

const Token& Body::Take(Token::Kind kind, const char* what) {
  if (!NextIs(kind)) FailAtNext(std::string("expected ") + what + (AtEnd() ? " before '}'" : ""));
  return tokens_[pos_++];
}

std::string Body::Word() { return Take(Token::kWord, KindName(Token::kWord)).text; }

long Body::Number(long min, long max) {
  const Token& t = Take(Token::kNumber, KindName(Token::kNumber));
  if (t.number < min || t.number > max)
    Fail("number out of range " + std::to_string(min) + " to " + std::to_string(max));
  return t.number;
}

std::string Body::String(size_t maxLength) {
  const Token& t = Take(Token::kString, KindName(Token::kString));
  if (t.text.size() > maxLength)
    Fail("text longer than " + std::to_string(maxLength) + " characters");
  return t.text;
}

void Body::Open() { Take(Token::kOpen, KindName(Token::kOpen)); }

void Body::Close() { Take(Token::kClose, KindName(Token::kClose)); }

OSType Body::Code() {
  const std::string& s = Take(Token::kCode, KindName(Token::kCode)).text;
  // The lexer admits only codes of four characters, so the indexes hold. The uint8_t casts keep
  // bytes from 0x80 up from being sign-extended over the others.
  return (OSType(uint8_t(s[0])) << 24) | (OSType(uint8_t(s[1])) << 16) |
         (OSType(uint8_t(s[2])) << 8) | OSType(uint8_t(s[3]));
}

uint32_t Body::Id() {
  if (NextIs(Token::kCode)) return Code();
  // The range covers signed and unsigned spellings; -1 becomes 0xFFFFFFFF.
  return uint32_t(Number(INT32_MIN, UINT32_MAX));
}

void PutPString(be::Writer& out, const std::string& s) {
  // The length has one byte, so callers must keep s within 255 bytes: 256 would be stored as 0.
  out.U8(uint8_t(s.size()));
  out.Bytes(s.data(), s.size());
}

}  // namespace rescomp
