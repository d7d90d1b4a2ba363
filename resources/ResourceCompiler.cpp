/*
 * Each source is read in one forward pass over its tokens. For each resource the header is
 * checked, the tokens up to the matching brace are collected, and the function found for the type
 * code gets them as a Body and writes into the record's data. Records and the places of their
 * definitions build up across calls, so a duplicate is found between files too. The first fault
 * throws, but records finished before it stay in the compiler.
 */
#include "resources/ResourceCompiler.h"

#include "resources/ResourceTypes.h"

namespace rescomp {

namespace {

std::string CodeText(ResType type) {
  std::string s(4, ' ');
  for (int i = 0; i < 4; ++i) s[size_t(i)] = char(type >> (24 - 8 * i));
  return s;
}

}  // namespace

void ResourceCompiler::AddSource(const std::string& file, const std::string& text) {
  std::vector<Token> tokens = Tokenize(file, text);
  size_t pos = 0;
  auto expect = [&](Token::Kind kind, const char* what) -> const Token& {
    if (pos >= tokens.size()) {
      int line = tokens.empty() ? 1 : tokens.back().line;
      throw SourceError(file, line, std::string("expected ") + what + " at the end of the file");
    }
    if (tokens[pos].kind != kind)
      throw SourceError(file, tokens[pos].line, std::string("expected ") + what);
    return tokens[pos++];
  };
  while (pos < tokens.size()) {
    const Token& keyword = expect(Token::kWord, "resource");
    if (keyword.text != "resource") throw SourceError(file, keyword.line, "expected resource");
    int line = keyword.line;
    ResourceRecord rec;
    const Token& code = expect(Token::kCode, "a type code such as 'STR#'");
    // Each character pushes the earlier ones up a byte, so 'STR#' gives 0x53545223.
    for (char c : code.text) rec.type = (rec.type << 8) | uint8_t(c);
    const Token& id = expect(Token::kNumber, "a resource id");
    if (id.number < -32768 || id.number > 32767)
      throw SourceError(file, id.line, "resource id out of range");
    rec.id = SInt16(id.number);
    if (pos < tokens.size() && tokens[pos].kind == Token::kString) {
      rec.name = tokens[pos++].text;
      if (rec.name.size() > 255) throw SourceError(file, line, "name longer than 255 characters");
    }
    expect(Token::kOpen, "'{'");
    std::vector<Token> inner;
    // Depth starts at 1 for the brace just read. Nested braces go into the inner tokens; the one
    // that brings depth to 0 does not.
    for (int depth = 1;;) {
      const Token& t = pos < tokens.size() ? tokens[pos] : Token{};
      if (pos >= tokens.size()) throw SourceError(file, line, "resource without its closing '}'");
      ++pos;
      depth += t.kind == Token::kOpen ? 1 : t.kind == Token::kClose ? -1 : 0;
      if (depth == 0) {
        auto compiler = TypeCompilers().find(rec.type);
        if (compiler == TypeCompilers().end())
          throw SourceError(file, code.line, "unknown resource type '" + CodeText(rec.type) + "'");
        Body body(file, std::move(inner), t.line);
        be::Writer out(rec.data);
        compiler->second(body, out);
        // A type's function may return before the tokens run out, so leftovers are refused here.
        if (!body.AtEnd()) body.FailAtNext("unexpected text in the resource");
        break;
      }
      inner.push_back(t);
    }
    std::string where = file + ":" + std::to_string(line);
    // emplace leaves an existing entry alone, so for a duplicate it->second still names the first
    // definition.
    auto [it, fresh] = defined_.emplace(std::make_pair(rec.type, rec.id), where);
    if (!fresh)
      throw SourceError(file, line,
                        "'" + CodeText(rec.type) + "' " + std::to_string(rec.id) +
                            " is already defined at " + it->second);
    resources_.push_back(std::move(rec));
  }
}

}  // namespace rescomp
