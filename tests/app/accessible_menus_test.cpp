// End to end under a private X server and session bus: the main window's menu bar reads through
// the desktop's accessibility interface (AT-SPI) as a screen reader reads it: its menus in order,
// and items of them with their names and key equivalents (greyed items too).
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/Xvfb.h"

namespace {

using testsupport::FreshHome;
using testsupport::kWindowDeadline;

// Sets or removes an environment variable while it lives, then gives it its old value back.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    Set(value);
  }
  ~ScopedEnv() { Set(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value)
      setenv(name_.c_str(), value->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  std::string name_;
  std::optional<std::string> old_;
};

// A key binding as a set of modifiers and a lower-case key: "<Primary>" is "<Control>", and of
// the parts AT-SPI separates by ';' (mnemonics first) only the last, the accelerator, counts.
struct Binding {
  std::set<std::string> modifiers;
  std::string key;
  bool operator==(const Binding&) const = default;
};

Binding ParseBinding(const std::string& text) {
  std::string rest = text.substr(text.rfind(';') == std::string::npos ? 0 : text.rfind(';') + 1);
  Binding binding;
  while (rest.starts_with("<") && rest.find('>') != std::string::npos) {
    std::string modifier = rest.substr(0, rest.find('>') + 1);
    std::transform(modifier.begin(), modifier.end(), modifier.begin(), ::tolower);
    binding.modifiers.insert(modifier == "<primary>" ? "<control>" : modifier);
    rest = rest.substr(rest.find('>') + 1);
  }
  std::transform(rest.begin(), rest.end(), rest.begin(), ::tolower);
  binding.key = rest;
  return binding;
}

std::ostream& operator<<(std::ostream& out, const Binding& binding) {
  for (const std::string& modifier : binding.modifiers) out << modifier;
  return out << binding.key;
}

class AccessibleMenus : public testsupport::RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    if (!testsupport::HaveCommand("dbus-daemon") || !testsupport::HaveCommand("dbus-send"))
      GTEST_SKIP() << "no dbus-daemon: the accessibility bus cannot be started";
    ASSERT_EQ(
        testsupport::RunCommand("/usr/bin/python3 -c 'import gi; gi.require_version(\"Atspi\","
                                " \"2.0\"); from gi.repository import Atspi'"),
        0)
        << "AT-SPI's Python binding is missing (scripts/deps installs it)";
    // The session bus starts the accessibility bus on demand, for this test's display.
    std::string started;
    ASSERT_EQ(x->Run("dbus-daemon --session --fork --print-address=1 --print-pid=1", &started), 0)
        << started;
    std::istringstream lines(started);
    std::string address;
    lines >> address >> bus_;
    ASSERT_GT(bus_, 0) << started;
    busAddress_.emplace("DBUS_SESSION_BUS_ADDRESS", address);
    std::string reply;
    const int status = x->Run(
        "dbus-send --session --print-reply --reply-timeout=45000 "
        "--dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress",
        &reply);
    if (status != 0 && reply.find("ServiceUnknown") != std::string::npos)
      GTEST_SKIP() << "no accessibility bus (org.a11y.Bus) on this machine: " << reply;
    ASSERT_EQ(status, 0) << "the accessibility bus did not start: " << reply;
  }
  void TearDown() override {
    RealWindowTest::TearDown();
    // The accessibility bus's launcher ends with the session bus it serves.
    if (bus_ > 0) kill(bus_, SIGTERM);
  }

  // The menu bar's lines as the listing script prints them, once the program shows on the bus;
  // with `states`, each item's line ends in its state.
  std::vector<std::string> ReadMenus(const std::vector<std::string>& menus, bool states = false) {
    std::string command =
        "/usr/bin/python3 " +
        testsupport::ShellQuote(testsupport::TestData("list_accessible_menus.py").string()) +
        (states ? " --states" : "") + " moravella-labels " +
        std::to_string(kWindowDeadline.count() / 1000);
    for (const std::string& menu : menus) command += " " + testsupport::ShellQuote(menu);
    std::string output;
    EXPECT_EQ(x->Run(command, &output), 0) << output;
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
      if (line.starts_with("menu ") || line.starts_with("item ")) lines.push_back(line);
    return lines;
  }

  // Before the buses start: the accessibility bus keeps its socket in the runtime folder.
  FreshHome home_{dir / "home"};
  pid_t bus_ = -1;
  std::optional<ScopedEnv> busAddress_;
  // GTK loads its AT-SPI bridge unless told not to.
  ScopedEnv noBridge_{"NO_AT_BRIDGE", std::nullopt};
  ScopedEnv a11y_{"GTK_A11Y", std::nullopt};
};

TEST_F(AccessibleMenus, TheMenuBarShowsItsMenusItemsAndKeysThroughAtSpi) {
  Launch("moravella-labels", {});
  const std::string window = x->FindWindow("--all --pid " + std::to_string(program) +
                                           " --name '^Moravella Labels : J40065$'");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  // Undo takes its name from its status, which the program asks once idle after starting.
  std::vector<std::string> lines;
  const auto deadline = std::chrono::steady_clock::now() + kWindowDeadline;
  do {
    lines = ReadMenus({"Moravella Labels", "File", "Edit", "Object", "View"});
  } while (std::none_of(lines.begin(), lines.end(),
                        [](const std::string& line) {
                          return line.starts_with("item Edit\tCan't Undo\t");
                        }) &&
           std::chrono::steady_clock::now() < deadline);

  std::vector<std::string> titles;
  std::map<std::string, std::string> keys;  // "Menu\tItem" to its key binding
  for (const std::string& line : lines) {
    if (line.starts_with("menu ")) titles.push_back(line.substr(5));
    const size_t second = line.find('\t', line.find('\t') + 1);
    if (line.starts_with("item ") && second != std::string::npos)
      keys[line.substr(5, second - 5)] = line.substr(second + 1);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Moravella Labels", "File", "Edit", "Text", "Object",
                                              "View", "Window", "Help"}));
  const struct {
    const char* menu;
    const char* item;
    const char* key;  // empty: the item has no key equivalent
  } kItems[] = {
      {"Moravella Labels", "Quit", "<Control>q"},
      {"File", "New Label...", "<Control>n"},
      {"File", "Open Label...", "<Control>o"},
      {"File", "Close", "<Control>w"},
      {"File", "Save", "<Control>s"},
      {"File", "Save As...", "<Shift><Control>s"},
      {"File", "Page Setup...", ""},
      {"File", "Switch To Preview", "<Control>p"},
      {"Edit", "Can't Undo", "<Control>z"},
      {"Edit", "Cut", "<Control>x"},
      {"Edit", "Copy", "<Control>c"},
      {"Edit", "Paste", "<Control>v"},
      {"Edit", "Delete", "Delete"},
      {"Edit", "Select All", "<Control>a"},
      {"Edit", "Duplicate", "<Control>d"},
      {"Object", "Ungroup", "<Shift><Control>g"},
      {"View", "Zoom In", "<Control>plus"},
  };
  for (const auto& item : kItems) {
    SCOPED_TRACE(std::string(item.menu) + " > " + item.item);
    const auto found = keys.find(std::string(item.menu) + "\t" + item.item);
    ASSERT_NE(found, keys.end()) << "not on the accessibility bus";
    EXPECT_EQ(ParseBinding(found->second), ParseBinding(item.key)) << found->second;
  }
  // The bridge changes nothing of what the keys do.
  EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+q"), 0);
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
}

// Each item's state as read, by "Menu\tItem": "enabled" or "greyed", then " check" for a check
// item and " checked" while it is checked.
std::map<std::string, std::string> ItemStates(const std::vector<std::string>& lines) {
  std::map<std::string, std::string> states;
  for (const std::string& line : lines) {
    if (!line.starts_with("item ")) continue;
    const size_t second = line.find('\t', line.find('\t') + 1);
    const size_t third = line.find('\t', second + 1);
    if (third == std::string::npos) continue;
    states[line.substr(5, second - 5)] = line.substr(third + 1);
  }
  return states;
}

// A new label in the label view, nothing drawn: before any menu has been opened, the bar reads
// the states its menus show when they open: greyed where nothing can be done, toggles as check
// items under their plain names, checked while on.
TEST_F(AccessibleMenus, TheItemsReadTheirStatesBeforeAnyMenuOpens) {
  Launch("moravella-labels", {});
  const std::string window = x->FindWindow("--all --pid " + std::to_string(program) +
                                           " --name '^Moravella Labels : J40065$'");
  ASSERT_FALSE(window.empty()) << "the main window did not appear";
  const std::vector<std::string> menus = {"File", "Edit", "Text", "Object", "View"};
  const struct {
    const char* item;
    const char* state;
  } kStates[] = {
      {"File\tSave As...", "enabled"},
      {"File\tImport Text...", "greyed"},
      {"Edit\tCut", "greyed"},
      {"Edit\tCopy", "greyed"},
      {"Text\tCharacter…", "greyed"},
      {"Text\tAlignment", "greyed"},
      {"Object\tGroup", "greyed"},
      {"Object\tAlign…", "greyed"},
      {"View\tRulers", "enabled check checked"},
      {"View\tGuides", "enabled check checked"},
      {"View\tPrint View", "enabled"},
      {"View\tPrint View Palette", "greyed check"},
  };
  auto asExpected = [&](const std::map<std::string, std::string>& states) {
    return std::all_of(std::begin(kStates), std::end(kStates), [&](const auto& expected) {
      const auto found = states.find(expected.item);
      return found != states.end() && found->second == expected.state;
    });
  };
  // The program asks its items' status once it is idle after starting.
  std::map<std::string, std::string> before;
  const auto deadline = std::chrono::steady_clock::now() + kWindowDeadline;
  do {
    before = ItemStates(ReadMenus(menus, true));
  } while (!asExpected(before) && std::chrono::steady_clock::now() < deadline);
  for (const auto& expected : kStates)
    EXPECT_EQ(before[expected.item], expected.state) << expected.item;
  size_t enabled = 0;
  for (const auto& [item, state] : before) {
    EXPECT_EQ(item.find("\u2713"), std::string::npos) << "a check mark in the name: " << item;
    if (state.starts_with("enabled")) ++enabled;
  }
  EXPECT_GT(enabled, 20u) << "the bar reads greyed";

  // Every menu of the bar opened in turn (F10, then Right across the titles), then closed: the
  // states read are the same.
  EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window +
                   " key F10 sleep 0.3 key --delay 300 Right Right Right Right Right Right Right"
                   " sleep 0.3 key Escape Escape"),
            0);
  std::map<std::string, std::string> after;
  const auto closed = std::chrono::steady_clock::now() + kWindowDeadline;
  do {
    after = ItemStates(ReadMenus(menus, true));
  } while (after != before && std::chrono::steady_clock::now() < closed);
  EXPECT_EQ(after, before);
  EXPECT_EQ(x->Run("xdotool windowfocus --sync " + window + " key ctrl+q"), 0);
  EXPECT_EQ(testsupport::WaitFor(program, kWindowDeadline), 0);
}

}  // namespace
