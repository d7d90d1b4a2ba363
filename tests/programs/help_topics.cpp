// help_topics [FILE]: reads a help file (the shipped "Help/Help.rsrc" without FILE) as the help
// window does and prints its topics in order, each followed by its links:
//   topic N ID TITLE
//   link N START END TARGET OFFSET
// N counts from 1 (links within their topic); START and END are the link's characters from the
// underlined 'styl' runs, TARGET and OFFSET its 'lnks' record. Every fault found (a count the
// bytes do not hold, a missing text, a link record missing or leading out of the order, an
// offset beyond its target's text) is a line "help_topics: FILE: ..." on standard error, and
// the exit status is then 1.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "app/HelpResources.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"

namespace {

std::filesystem::path ShippedHelpFile() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
  return exe / ".." / "share" / "moravella-labels" / "Help" / "Help.rsrc";
}

class HelpReport {
 public:
  explicit HelpReport(std::string file) : file_(std::move(file)) {}
  void Fault(const std::string& text) {
    std::fprintf(stderr, "help_topics: %s: %s\n", file_.c_str(), text.c_str());
    faults_ = true;
  }
  bool HasFaults() const { return faults_; }

 private:
  std::string file_;
  bool faults_ = false;
};

size_t TextLength(SInt16 id) {
  Handle text = Get1Resource(FourCC("TEXT"), id);
  const size_t length = text ? size_t(GetHandleSize(text)) : 0;
  if (text) ReleaseResource(text);
  return length;
}

void PrintLinks(SInt16 id, size_t textLength, const std::vector<SInt16>& order, HelpReport& report) {
  const std::string where = "topic " + std::to_string(id) + ": ";
  std::vector<OffPair> ranges;
  if (Handle style = Get1Resource(FourCC("styl"), id)) {
    std::string fault;
    ranges = LinkRanges(ReadStyleRuns(style, textLength, &fault), textLength);
    if (!fault.empty()) report.Fault(where + fault);
    ReleaseResource(style);
  }
  Handle links = Get1Resource(FourCC("lnks"), id);
  if (links && GetHandleSize(links) % kLinkRecordSize != 0)
    report.Fault(where + "the link table has a part record");
  if (CountLinkRecords(links) != ranges.size())
    report.Fault(where + std::to_string(ranges.size()) + " hot links but " +
                 std::to_string(CountLinkRecords(links)) + " link records");
  for (size_t n = 1; n <= ranges.size(); ++n) {
    SInt16 target = 0, offset = 0;
    if (!ReadLinkRecord(links, n, &target, &offset)) break;
    std::printf("link %zu %d %d %d %d\n", n, ranges[n - 1].start, ranges[n - 1].end, target, offset);
    if (std::find(order.begin(), order.end(), target) == order.end())
      report.Fault(where + "link " + std::to_string(n) + " leads to a topic not in the order");
    else if (offset < 0 || size_t(offset) >= std::max<size_t>(1, TextLength(target)))
      report.Fault(where + "link " + std::to_string(n) + " shows a place beyond its topic");
  }
  if (links) ReleaseResource(links);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: help_topics [FILE]\n");
    return 2;
  }
  const std::filesystem::path path = argc == 2 ? argv[1] : ShippedHelpFile();
  HelpReport report(path.string());
  const SInt16 file = OpenResourceContainer(path, fsRdPerm);
  if (file == kResFileNotOpened) {
    report.Fault("not a resource file (error " + std::to_string(ResError()) + ")");
    return 1;
  }
  Handle orderBlock = Get1Resource(FourCC("ordr"), 128);
  if (!orderBlock) {
    report.Fault("no topic order ('ordr' 128)");
    return 1;
  }
  std::string fault;
  const std::vector<SInt16> order = ReadTopicOrder(orderBlock, &fault);
  ReleaseResource(orderBlock);
  if (!fault.empty()) report.Fault(fault);
  if (order.empty()) report.Fault("the topic order is empty");
  for (size_t n = 1; n <= order.size(); ++n) {
    const SInt16 id = order[n - 1];
    Handle text = Get1Resource(FourCC("TEXT"), id);
    if (!text) {
      report.Fault("topic " + std::to_string(id) + " has no text");
      continue;
    }
    Str255 name;
    GetResInfo(text, nullptr, nullptr, name);
    const size_t length = size_t(GetHandleSize(text));
    ReleaseResource(text);
    std::printf("topic %zu %d %s\n", n, id, MacRomanToUtf8(PToStd(name)).c_str());
    PrintLinks(id, length, order, report);
  }
  CloseResFile(file);
  return report.HasFaults() ? 1 : 0;
}
