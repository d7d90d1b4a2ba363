// The help written once (resources/help/Help.txt) and what it becomes: the resource source of
// the help window's file and the HTML pages of the Help folder.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace rescomp {

// A fault in the help source; what() is "LINE: message".
class HelpError : public std::runtime_error {
 public:
  HelpError(int line, const std::string& message)
      : std::runtime_error(std::to_string(line) + ": " + message) {}
};

// A hot link: its words' range in the topic's Mac Roman text, the target and the place shown.
struct HelpLink {
  int start = 0;
  int end = 0;
  int target = 0;
  int offset = 0;
  std::string phrase;  // where in the target, Mac Roman; empty for its top
  int line = 0;
};

// A piece of a paragraph in Mac Roman: plain words, or the words of link `link` (from 0).
struct HelpSegment {
  std::string text;
  int link = -1;
};

// A topic: its paragraphs, its text as stored (Mac Roman, a carriage return after each
// paragraph) and its links in text order.
struct HelpTopic {
  int id = 0;
  std::string title;  // Mac Roman
  std::vector<std::vector<HelpSegment>> paragraphs;
  std::string macRoman;
  std::vector<HelpLink> links;
};

// Reads the source; every link's target must be a topic and its phrase found there.
std::vector<HelpTopic> ParseHelpSource(const std::string& text);
// The resource source: 'ordr' 128, then 'TEXT' (from "topic-ID.txt" files, written by the
// caller from TopicTextFiles), 'styl' and 'lnks' per topic.
std::string HelpResourceSource(const std::vector<HelpTopic>& topics);
// File name to contents: each topic's text as the 'TEXT' compiler reads it (UTF-8 lines).
std::map<std::string, std::string> TopicTextFiles(const std::vector<HelpTopic>& topics);
// File name to contents: "index.htm" (the topics in order) and "topic-ID.htm" per topic.
std::map<std::string, std::string> HelpPages(const std::vector<HelpTopic>& topics);

}  // namespace rescomp
