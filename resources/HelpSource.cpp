/*
 * Parses the help text into topics and turns those into resource source, topic text files and HTML
 * pages. ParseHelpSource reads line by line, passing paragraphs to AddParagraph, and resolves
 * links last, because a link may point forward to a topic not yet read. The writers rely on the
 * finished topics and repeat none of its checks, so it has to run first. Positions count Mac Roman
 * characters, one byte each, from the start of the topic, with one more for the carriage return
 * after each paragraph.
 */
#include "resources/HelpSource.h"

#include <set>
#include <sstream>

#include "platform/MacRoman.h"

namespace rescomp {

namespace {

constexpr int kOrderID = 128;
constexpr int kTextFont = 21;  // Liberation Sans
constexpr int kTextSize = 12;

std::string MacRomanOf(const std::string& utf8, int line) {
  std::string out;
  if (!Utf8ToMacRomanExact(utf8, &out)) throw HelpError(line, "a character without a Mac Roman form");
  return out;
}

// "ID TITLE" after "topic ".
HelpTopic ReadTopicLine(const std::string& rest, int line) {
  std::istringstream in(rest);
  HelpTopic topic;
  // Extraction also fails on a number too large for an int, so such an id gets the same message.
  if (!(in >> topic.id) || topic.id < 128 || topic.id > 32767)
    throw HelpError(line, "a topic starts with its id, 128 to 32767");
  std::string title;
  std::getline(in >> std::ws, title);
  if (title.empty()) throw HelpError(line, "a topic needs a title");
  topic.title = MacRomanOf(title, line);
  // Measured after conversion, in Mac Roman bytes: the title becomes a resource name, whose length
  // is stored in one byte.
  if (topic.title.size() > 255) throw HelpError(line, "a title is at most 255 characters");
  return topic;
}

// "(ID)" or "(ID "phrase")" at `pos`; moves pos past it.
void ReadLinkTarget(const std::string& text, size_t& pos, HelpLink& link) {
  // The first closing parenthesis ends the target, so a phrase cannot contain one. When the line
  // stops right after the link's words, `pos` equals the text's size and `text[pos]` reads as a
  // null character, which fails the test below.
  const size_t close = text.find(')', pos);
  if (text[pos] != '(' || close == std::string::npos)
    throw HelpError(link.line, "a link's words are followed by (ID) or (ID \"phrase\")");
  std::string inside = text.substr(pos + 1, close - pos - 1);
  std::istringstream in(inside);
  if (!(in >> link.target)) throw HelpError(link.line, "a link names its topic's id");
  std::string rest;
  std::getline(in >> std::ws, rest);
  if (!rest.empty()) {
    // Two quotes around at least one character make three, so an empty pair of quotes is refused,
    // not read as the topic's top.
    if (rest.size() < 3 || rest.front() != '"' || rest.back() != '"')
      throw HelpError(link.line, "a link's phrase is in double quotes");
    link.phrase = MacRomanOf(rest.substr(1, rest.size() - 2), link.line);
  }
  pos = close + 1;
}

// Cuts a line into plain and link segments and appends their words to the topic. As a topic's
// first paragraph, `See [Printing](130).` gives the segments "See ", "Printing" and "."; the link
// runs from 4 to 12, and the stored text is 14 characters long with its carriage return.
void AddParagraph(HelpTopic& topic, const std::string& text, int line) {
  std::vector<HelpSegment> segments;
  size_t pos = 0;
  // Adds nothing when the range is empty, as when a link opens the line or two links touch.
  auto addPlain = [&](size_t end) {
    if (end > pos) segments.push_back({MacRomanOf(text.substr(pos, end - pos), line), -1});
  };
  while (pos < text.size()) {
    const size_t open = text.find('[', pos);
    if (open == std::string::npos) break;
    const size_t close = text.find(']', open);
    if (close == std::string::npos) throw HelpError(line, "a link's words end with ]");
    addPlain(open);
    HelpLink link;
    link.line = line;
    const std::string words = MacRomanOf(text.substr(open + 1, close - open - 1), line);
    if (words.empty()) throw HelpError(line, "a link needs words");
    pos = close + 1;
    ReadLinkTarget(text, pos, link);
    link.start = int(topic.macRoman.size());
    // This paragraph is not in `topic.macRoman` yet, so the lengths of its earlier segments are
    // added.
    for (const HelpSegment& s : segments) link.start += int(s.text.size());
    link.end = link.start + int(words.size());
    // The size before the push below is the index the new link will get.
    segments.push_back({words, int(topic.links.size())});
    topic.links.push_back(link);
  }
  addPlain(text.size());
  for (const HelpSegment& s : segments) topic.macRoman += s.text;
  topic.macRoman += '\r';
  // Keeps link positions within the 0 to 32767 that StyleTable and LinkTable accept.
  if (topic.macRoman.size() > 32000) throw HelpError(line, "a topic is at most 32000 characters");
  topic.paragraphs.push_back(std::move(segments));
}

// Every link reaches a topic, at its phrase.
void ResolveLinks(std::vector<HelpTopic>& topics) {
  std::map<int, const HelpTopic*> byID;
  for (const HelpTopic& t : topics) byID[t.id] = &t;
  for (HelpTopic& t : topics) {
    for (HelpLink& link : t.links) {
      if (!byID.count(link.target)) throw HelpError(link.line, "a link to a topic that is not there");
      if (link.phrase.empty()) continue;
      // The first occurrence counts. The text searched holds links' words without brackets or
      // targets, so a phrase may run across a link. A phrase that opens the topic gives 0, the
      // same as no phrase.
      const size_t at = byID.at(link.target)->macRoman.find(link.phrase);
      if (at == std::string::npos) throw HelpError(link.line, "the phrase is not in its topic");
      link.offset = int(at);
    }
  }
}

// Going byte by byte is enough here: a quote or backslash byte never occurs inside a multi-byte
// UTF-8 character.
std::string Quoted(const std::string& macRoman) {
  std::string out = "\"";
  for (char c : MacRomanToUtf8(macRoman)) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string Escaped(const std::string& utf8) {
  std::string out;
  for (char c : utf8) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out += c;
  }
  return out;
}

std::string PageName(int id) { return "topic-" + std::to_string(id) + ".htm"; }

std::string PageStart(const std::string& title) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
         Escaped(title) + "</title>\n</head>\n<body>\n";
}

// The places links show in each topic, by topic id.
std::map<int, std::set<int>> LinkedPlaces(const std::vector<HelpTopic>& topics) {
  // Offset 0 is left out because such links go to the page itself, and the set keeps two links to
  // one place from producing the same anchor id twice.
  std::map<int, std::set<int>> places;
  for (const HelpTopic& t : topics)
    for (const HelpLink& link : t.links)
      if (link.offset > 0) places[link.target].insert(link.offset);
  return places;
}

// Converts one character at a time so that `offset` counts Mac Roman characters, whatever length
// their UTF-8 or escaped form has; an ampersand counts as one though five characters are written.
std::string TopicBody(const HelpTopic& topic, const std::set<int>& places) {
  std::string out;
  int offset = 0;
  for (const auto& paragraph : topic.paragraphs) {
    out += "<p>";
    for (const HelpSegment& s : paragraph) {
      std::string words;
      for (char c : s.text) {
        // `offset` has already moved on when the anchor is named, hence the minus one: place 4
        // puts `at-4` before the fifth character.
        if (places.count(offset++)) words += "<a id=\"at-" + std::to_string(offset - 1) + "\"></a>";
        words += Escaped(MacRomanToUtf8(std::string(1, c)));
      }
      if (s.link < 0) {
        out += words;
        continue;
      }
      const HelpLink& link = topic.links[size_t(s.link)];
      std::string href = PageName(link.target);
      if (link.offset > 0) href += "#at-" + std::to_string(link.offset);
      out += "<a href=\"" + href + "\">" + words + "</a>";
    }
    ++offset;  // the paragraph's carriage return
    out += "</p>\n";
  }
  return out;
}

std::string Navigation(const std::vector<HelpTopic>& topics, size_t i) {
  std::string out = "<p class=\"nav\">";
  if (i > 0) out += "<a href=\"" + PageName(topics[i - 1].id) + "\">Previous</a> | ";
  out += "<a href=\"index.htm\">Contents</a>";
  if (i + 1 < topics.size()) out += " | <a href=\"" + PageName(topics[i + 1].id) + "\">Next</a>";
  return out + "</p>\n";
}

}  // namespace

std::vector<HelpTopic> ParseHelpSource(const std::string& text) {
  std::vector<HelpTopic> topics;
  std::set<int> ids;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Lines ending in CR LF would otherwise carry the CR into the text, and blank ones would count
    // as paragraphs.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // A paragraph cannot begin with `topic ` in lower case, since such a line is read as a new
    // topic.
    if (line.rfind("topic ", 0) == 0) {
      topics.push_back(ReadTopicLine(line.substr(6), number));
      if (!ids.insert(topics.back().id).second) throw HelpError(number, "a topic id used twice");
    } else if (topics.empty()) {
      throw HelpError(number, "text before the first topic");
    } else {
      AddParagraph(topics.back(), line, number);
    }
  }
  if (topics.size() < 2) throw HelpError(0, "the help needs at least two topics");
  for (const HelpTopic& t : topics)
    if (t.paragraphs.empty()) throw HelpError(0, "topic " + std::to_string(t.id) + " has no text");
  ResolveLinks(topics);
  return topics;
}

std::string HelpResourceSource(const std::vector<HelpTopic>& topics) {
  std::string out = "# Made by helpconv from resources/help/Help.txt; edit that file.\n\n";
  out += "resource 'ordr' " + std::to_string(kOrderID) + " \"Topic order\" {";
  for (const HelpTopic& t : topics) out += " " + std::to_string(t.id);
  out += " }\n";
  // The brace stays open so that a link's run can add its underline and colour before closing it.
  const std::string plain =
      " { font " + std::to_string(kTextFont) + " size " + std::to_string(kTextSize);
  for (const HelpTopic& t : topics) {
    const std::string id = std::to_string(t.id);
    out += "\nresource 'TEXT' " + id + " " + Quoted(t.title) + " { file \"topic-" + id + ".txt\" }\n";
    out += "resource 'styl' " + id + " {\n";
    int at = 0;
    for (const HelpLink& link : t.links) {
      // StyleTable wants starts that rise from 0, so no plain run is written before a link at 0 or
      // between touching links. A single link from 4 to 12 gives runs at 0, 4 and 12.
      if (link.start > at) out += "  run " + std::to_string(at) + plain + " }\n";
      out += "  run " + std::to_string(link.start) + plain + " face underline color 0 0 65535 }\n";
      at = link.end;
    }
    // The closing carriage return lies beyond the last link, so this run covers at least one
    // character; without links it starts at 0 and covers the whole topic.
    out += "  run " + std::to_string(at) + plain + " }\n}\n";
    out += "resource 'lnks' " + id + " {";
    for (const HelpLink& link : t.links)
      out += " link " + std::to_string(link.target) + " " + std::to_string(link.offset);
    out += " }\n";
  }
  return out;
}

std::map<std::string, std::string> TopicTextFiles(const std::vector<HelpTopic>& topics) {
  std::map<std::string, std::string> files;
  for (const HelpTopic& t : topics) {
    std::string text;
    for (const auto& paragraph : t.paragraphs) {
      for (const HelpSegment& s : paragraph) text += MacRomanToUtf8(s.text);
      // One newline replaces one carriage return, so character positions stay the same.
      text += '\n';
    }
    files["topic-" + std::to_string(t.id) + ".txt"] = text;
  }
  return files;
}

std::map<std::string, std::string> HelpPages(const std::vector<HelpTopic>& topics) {
  std::map<std::string, std::string> pages;
  std::string index = PageStart("Moravella Labels Help") + "<h1>Moravella Labels Help</h1>\n<ul>\n";
  for (const HelpTopic& t : topics)
    index += "<li><a href=\"" + PageName(t.id) + "\">" + Escaped(MacRomanToUtf8(t.title)) +
             "</a></li>\n";
  pages["index.htm"] = index + "</ul>\n</body>\n</html>\n";
  // Gathered over all topics before any page is written, because a page's anchors may come from
  // links in other topics.
  const std::map<int, std::set<int>> places = LinkedPlaces(topics);
  for (size_t i = 0; i < topics.size(); ++i) {
    const HelpTopic& t = topics[i];
    const std::string title = MacRomanToUtf8(t.title);
    const auto found = places.find(t.id);
    pages[PageName(t.id)] = PageStart(title) + "<h1>" + Escaped(title) + "</h1>\n" +
                            TopicBody(t, found == places.end() ? std::set<int>{} : found->second) +
                            Navigation(topics, i) + "</body>\n</html>\n";
  }
  return pages;
}

}  // namespace rescomp
