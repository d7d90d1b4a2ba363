// The XML tree: its node model, and that parsing reads nothing but the bytes it is given.
#include <fstream>
#include <string>

#include "platform/XMLTree.h"
#include "support/LoopbackListener.h"
#include "support/TestSupport.h"

namespace {

// The tree written out as "string(children)" with text in quotes, so one line shows its shape.
std::string TreeShape(const XMLTree& tree, const XMLTree::Node* node) {
  std::string s =
      node->element ? std::string(tree.String(node)) : "\"" + std::string(tree.String(node)) + "\"";
  const XMLTree::Node* child = tree.FirstChild(node);
  if (!child) return s;
  s += "(";
  for (; child; child = tree.NextSibling(child)) {
    EXPECT_EQ(tree.Parent(child), node);
    s += TreeShape(tree, child);
    if (tree.NextSibling(child)) s += " ";
  }
  return s + ")";
}

bool TreeHoldsText(const XMLTree& tree, const std::string& needle) {
  for (size_t i = 0; i < tree.NodeCount(); ++i) {
    const XMLTree::Node* node = tree.Root() + i;
    if (tree.String(node).find(needle) != std::string_view::npos) return true;
  }
  return false;
}

TEST(XMLTree, NodesAreTagNamesAndTextsWithoutBlanksCommentsOrDoctype) {
  struct Case {
    const char* xml;
    const char* shape;
  };
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>\n<!DOCTYPE plist>\n<plist version=\"1.0\">\n<dict>\n"
       "  <key>Major Version</key><integer>1</integer>\n  <!-- a comment -->\n"
       "  <key>Tracks</key>\n  <dict/>\n</dict>\n</plist>\n",
       "\"\"(plist(dict(key(\"Major Version\") integer(\"1\") key(\"Tracks\") dict)))"},
      // Character references, predefined entities and CDATA join the text around them.
      {"<a>x &amp; y &#233;<![CDATA[ <z> ]]>!</a>", "\"\"(a(\"x & y \xC3\xA9 <z> !\"))"},
      // Whitespace inside text stays; a blank text between elements goes.
      {"<a> <b>  two  words </b>\t\r\n<c/> </a>", "\"\"(a(b(\"  two  words \") c))"},
      {"<a><?pi data?><b/></a>", "\"\"(a(b))"},
  };
  for (const Case& c : cases) {
    auto tree = XMLTree::ParseBytes(c.xml);
    ASSERT_TRUE(tree) << c.xml;
    EXPECT_EQ(TreeShape(*tree, tree->Root()), c.shape);
  }
}

TEST(XMLTree, MissingUnreadableOrMalformedInputGivesNoTree) {
  testsupport::TempDir dir;
  EXPECT_FALSE(XMLTree::ParseFile(dir / "absent.xml"));
  EXPECT_FALSE(XMLTree::ParseFile(dir.path()));
  for (const char* bad : {"", "<a>", "<a></b>", "text only", "<a>&undeclared;</a>"})
    EXPECT_FALSE(XMLTree::ParseBytes(bad)) << bad;
  // Bytes the declared encoding does not hold: refused, and nothing is printed.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(XMLTree::ParseBytes(
      "<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?><a>Caf\xC3\xA9</a>"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Nesting deeper than the parser's limit is refused before the tree is built by recursion.
  std::string deep;
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  for (int i = 0; i < 100000; ++i) deep += "</a>";
  EXPECT_FALSE(XMLTree::ParseBytes(deep));
  std::ofstream(dir / "good.xml") << "<a>1</a>";
  auto tree = XMLTree::ParseFile(dir / "good.xml");
  ASSERT_TRUE(tree);
  EXPECT_EQ(TreeShape(*tree, tree->Root()), "\"\"(a(\"1\"))");
}

TEST(XMLTree, EntitiesNamingLocalFilesAreNeitherReadNorExpanded) {
  testsupport::TempDir dir;
  const std::string secret = "secret-contents-4711";
  std::ofstream(dir / "secret.txt") << secret;
  std::ofstream(dir / "evil.dtd") << "<!ENTITY leak \"" << secret << "\">";
  const std::string file = "file://" + (dir / "secret.txt").string();
  const std::string dtd = "file://" + (dir / "evil.dtd").string();
  const std::string documents[] = {
      // an external general entity
      "<!DOCTYPE plist [<!ENTITY xxe SYSTEM \"" + file +
          "\">]><plist><string>&xxe;</string></plist>",
      // an external parameter entity that would declare the entity used
      "<!DOCTYPE plist [<!ENTITY % p SYSTEM \"" + dtd +
          "\"> %p;]><plist><string>a &leak; b</string></plist>",
      // an external DTD subset
      "<!DOCTYPE plist SYSTEM \"" + dtd + "\"><plist><string>&leak;</string></plist>",
      // an XInclude
      "<plist xmlns:xi=\"http://www.w3.org/2001/XInclude\"><xi:include href=\"" + file +
          "\" parse=\"text\"/></plist>",
  };
  // Null: refused, the entity used being declared nowhere that was read.
  const char* shapes[] = {
      "\"\"(plist(string(\"&xxe;\")))",
      nullptr,
      "\"\"(plist(string(\"&leak;\")))",
      "\"\"(plist(include))",
  };
  for (size_t i = 0; i < std::size(documents); ++i) {
    auto tree = XMLTree::ParseBytes(documents[i]);
    ASSERT_EQ(bool(tree), shapes[i] != nullptr) << documents[i];
    if (!tree) continue;
    EXPECT_FALSE(TreeHoldsText(*tree, secret)) << documents[i];
    EXPECT_EQ(TreeShape(*tree, tree->Root()), shapes[i]);
  }
}

TEST(XMLTree, EntitiesNeverMultiplyTheInput) {
  // Nested entities that would expand to ten billion "lol"s: refused.
  std::string laughs = "<!DOCTYPE plist [<!ENTITY lol0 \"lol\">";
  for (int i = 1; i <= 10; ++i) {
    laughs += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int n = 0; n < 10; ++n) laughs += "&lol" + std::to_string(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><plist><string>&lol10;</string></plist>";
  EXPECT_FALSE(XMLTree::ParseBytes(laughs));

  // One large entity used many times stays many short references.
  std::string quadratic = "<!DOCTYPE plist [<!ENTITY big \"" + std::string(50000, 'x') + "\">]>";
  quadratic += "<plist><string>";
  for (int n = 0; n < 20000; ++n) quadratic += "&big;";
  quadratic += "</string></plist>";
  auto tree = XMLTree::ParseBytes(quadratic);
  ASSERT_TRUE(tree);
  const XMLTree::Node* text = tree->FirstChild(tree->FirstChild(tree->FirstChild(tree->Root())));
  ASSERT_TRUE(text);
  EXPECT_EQ(tree->String(text).size(), 20000u * 5);
  EXPECT_FALSE(TreeHoldsText(*tree, "xxx"));
}

TEST(XMLTree, NoRequestReachesADtdOrEntityOnAnHttpServer) {
  testsupport::LoopbackListener server;
  const std::string url = "http://127.0.0.1:" + std::to_string(server.port()) + "/PropertyList.dtd";
  const std::string documents[] = {
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"" + url +
          "\"><plist><string>x</string></plist>",
      "<!DOCTYPE plist [<!ENTITY % p SYSTEM \"" + url + "\"> %p;]><plist/>",
      "<!DOCTYPE plist [<!ENTITY e SYSTEM \"" + url + "\">]><plist><string>&e;</string></plist>",
  };
  for (const std::string& xml : documents) {
    EXPECT_TRUE(XMLTree::ParseBytes(xml)) << xml;
    EXPECT_FALSE(server.HasWaitingConnection()) << xml;
  }
  // The listener does see a connection when one is made.
  ASSERT_TRUE(server.ConnectOnce());
  EXPECT_TRUE(server.HasWaitingConnection());
}

}  // namespace
