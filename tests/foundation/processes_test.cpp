// Process facts from /proc/self, and which URLs go to the desktop: web and mail addresses and
// the help folder's own files, nothing else. The desktop is a recording fake here, and once a
// recording .desktop handler that GIO really launches.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "foundation/Processes.h"
#include "platform/MacRoman.h"
#include "platform/URLs.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

TEST(ProcessFacts, SignatureNameAndFileAreThisProgramsOwn) {
  EXPECT_EQ(GetProcessSignature(), FourCC("DU_2"));
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  Str255 name;
  EXPECT_EQ(GetProcessName(name), noErr);
  EXPECT_EQ(PToStd(name), exe.filename().string());
  FSSpec spec;
  ASSERT_EQ(GetProcessFSSpec(&spec), noErr);
  EXPECT_EQ(FSSpecToPath(spec), exe);
}

class OpenURL : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    help = dir / "data" / "moravella-labels" / "Help";
    fs::create_directories(help / "topics");
    std::ofstream(help / "index.htm") << "<html></html>";
    std::ofstream(help / "topics" / "a b.htm") << "<html></html>";
    std::ofstream(dir / "data" / "moravella-labels" / "secret.txt") << "secret";
    fs::create_symlink(dir / "data" / "moravella-labels" / "secret.txt", help / "link.htm");
    urls_testing::SetOpener([this](const std::string& uri) {
      opened.push_back(uri);
      return answer;
    });
  }
  void TearDown() override {
    urls_testing::SetOpener(nullptr);
    unsetenv("XDG_DATA_HOME");
  }
  testsupport::TempDir dir;
  fs::path help;
  std::vector<std::string> opened;
  OSErr answer = noErr;
};

TEST_F(OpenURL, WebMailAndHelpPagesGoToTheDesktopUnchanged) {
  const std::string accepted[] = {
      "https://example.org/labels?x=1#top",
      "HTTP://example.org",
      "mailto:support@example.org",
      "file://" + (help / "index.htm").string(),
      "file://localhost" + (help / "topics" / "a%20b.htm").string(),
  };
  for (const std::string& url : accepted) {
    opened.clear();
    EXPECT_EQ(Z_OpenURL(url.c_str()), noErr) << url;
    EXPECT_EQ(opened, std::vector<std::string>{url});
  }
  answer = fnfErr;  // no handler answers
  EXPECT_EQ(Z_OpenURL("https://example.org"), -43);
}

TEST_F(OpenURL, AnEncodedPathReachesItsHelpPage) {
  const fs::path page = help / "topics" / "caf\xC3\xA9 & more.htm";
  std::ofstream(page) << "<html></html>";
  const std::string url = "file://" + PercentEncoded(page.string(), "-._~/");
  EXPECT_NE(url.find("/caf%C3%A9%20%26%20more.htm"), std::string::npos) << url;
  EXPECT_EQ(Z_OpenURL(url.c_str()), noErr) << url;
  EXPECT_EQ(opened, std::vector<std::string>{url});
  EXPECT_EQ(PercentEncoded("a?b&c@d", "@"), "a%3Fb%26c@d");
}

TEST_F(OpenURL, AnythingElseIsRefusedWithoutReachingTheDesktop) {
  const std::string app = (dir / "data" / "moravella-labels").string();
  const std::string refused[] = {
      "",
      "ftp://example.org/file",
      "javascript:alert(1)",
      "https://",
      "mailto:",
      "https://example.org/a b",
      "https://example.org/\x01",
      "https://example.org/" + std::string(300, 'a'),
      "file:///etc/passwd",
      "file://" + app + "/secret.txt",
      "file://" + app + "/Help/../secret.txt",
      "file://" + app + "/Help/%2e%2e/secret.txt",
      "file://" + app + "/Help/link.htm",  // a link leading out of the folder
      "file://" + app + "/Help",           // the folder itself
      "file://" + app + "/Help/missing.htm",
      "file://" + app + "/Help/index.htm%00.txt",
      "file://" + app + "/Help/index.htm?q",
      "file://otherhost" + app + "/Help/index.htm",
      "/" + app + "/Help/index.htm",
  };
  for (const std::string& url : refused) EXPECT_EQ(Z_OpenURL(url.c_str()), paramErr) << url;
  EXPECT_EQ(Z_OpenURL(nullptr), paramErr);
  EXPECT_TRUE(opened.empty());
}

// build/bin/open_url with a desktop whose only https handler records what it is given.
TEST(OpenURLDesktop, GIOLaunchesTheDefaultHandlerWithTheURL) {
  testsupport::TempDir dir;
  const fs::path record = dir / "record";
  fs::create_directories(dir / "data" / "applications");
  fs::create_directories(dir / "config");
  const fs::path recorder = dir / "recorder.sh";
  std::ofstream(recorder) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record.string()
                          << ".part'\nmv '" << record.string() << ".part' '" << record.string()
                          << "'\n";
  fs::permissions(recorder, fs::perms::owner_all);
  std::ofstream(dir / "data" / "applications" / "recorder.desktop")
      << "[Desktop Entry]\nType=Application\nName=Recorder\nExec=" << recorder.string()
      << " %u\nMimeType=x-scheme-handler/https;\n";
  std::ofstream(dir / "config" / "mimeapps.list")
      << "[Default Applications]\nx-scheme-handler/https=recorder.desktop\n";

  const std::string url = "https://example.org/labels?a=1&b=2";
  std::string out;
  const std::string command = "env -u DBUS_SESSION_BUS_ADDRESS XDG_DATA_HOME='" +
                              (dir / "data").string() + "' XDG_CONFIG_HOME='" +
                              (dir / "config").string() + "' XDG_DATA_DIRS='" +
                              (dir / "data").string() + "' " +
                              testsupport::ProgramPath("open_url").string() + " '" + url + "'";
  ASSERT_EQ(testsupport::RunCommand(command, &out), 0) << out;
  EXPECT_EQ(out, "0\n");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!fs::exists(record) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_TRUE(fs::exists(record));
  const std::vector<uint8_t> bytes = testsupport::ReadFileBytes(record);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), url);

  // Nothing handles ftp, and open_url says so without calling the desktop.
  EXPECT_EQ(testsupport::RunCommand(
                testsupport::ProgramPath("open_url").string() + " ftp://example.org", &out),
            1);
  EXPECT_EQ(out, "-50\n");
}

}  // namespace
