/*
 * Finds the library file in the music folder, parses it into a tree and walks that tree as a
 * property list. A lookup yields the text node inside a key element, GetNextNode steps from there
 * to the value, and GetNodeValue copies the value's text out. The nodes belong to the tree, so a
 * new parse invalidates those handed out before.
 */
#include "app/CXMLSupport.h"

#include <string>

#include "platform/Folders.h"
#include "platform/MacRoman.h"

namespace {

constexpr const char* kLibraryPath = ":iTunes:iTunes Music Library.xml";

bool IsElement(const XMLTree& tree, const XMLTree::Node* node, std::string_view tag) {
  return node && node->element && tree.String(node) == tag;
}

}  // namespace

CXMLSupport::CXMLSupport() {
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  // A nonzero result is an error code and leaves the object with neither a tree nor a file
  // location.
  if (FindFolder(kLinuxVolume, kMusicDocumentsFolderType, kDontCreateFolder, &vRefNum, &dirID))
    return;
  Str255 path;
  StdToP(kLibraryPath, path);
  FSSpec spec;
  if (FSMakeFSSpec(vRefNum, dirID, path, &spec) != noErr) return;
  ReadXMLFile(spec);
  // Kept whether or not the parse gave a tree, so that Resume can try the same file again.
  itsFileSpec = std::make_unique<FSSpec>(spec);
}

CXMLSupport::~CXMLSupport() = default;

void CXMLSupport::Resume() {
  itsXMLTree.reset();
  if (itsFileSpec) ReadXMLFile(*itsFileSpec);
}

void CXMLSupport::ReadXMLFile(const FSSpec& file) {
  itsXMLTree = XMLTree::ParseFile(FSSpecToPath(file));
}

const CXMLSupport::Node* CXMLSupport::FindNodeByName(const Node* dict, const char* name) const {
  // Null in gives null out, so lookups can be nested without a test at each step.
  if (!itsXMLTree || !dict) return nullptr;
  const XMLTree& tree = *itsXMLTree;
  for (const Node* child = tree.FirstChild(dict); child; child = tree.NextSibling(child)) {
    const Node* text = GetKeyText(child);
    if (text && tree.String(text) == name) return text;
  }
  return nullptr;
}

const CXMLSupport::Node* CXMLSupport::GetKeyText(const Node* node) const {
  if (!IsElement(*itsXMLTree, node, "key")) return nullptr;
  const Node* text = itsXMLTree->FirstChild(node);
  return text && !text->element ? text : nullptr;
}

void CXMLSupport::GetNodeValue(const Node* node, unsigned char* out) const {
  const Node* child = node ? itsXMLTree->FirstChild(node) : nullptr;
  if (!child) return;
  std::string text;
  if (!Utf8ToMacRomanExact(itsXMLTree->String(child), &text) || text.size() > 255) return;
  StdToP(text, out);
}

// From the text "Name" this goes up to its key element and across to the element after it, which
// holds the value.
const CXMLSupport::Node* CXMLSupport::GetNextNode(const Node* node) const {
  const Node* parent = node ? itsXMLTree->Parent(node) : nullptr;
  return parent ? itsXMLTree->NextSibling(parent) : nullptr;
}

const CXMLSupport::Node* CXMLSupport::GetRootDictionary() const {
  if (!itsXMLTree) return nullptr;
  const XMLTree& tree = *itsXMLTree;
  const Node* plist = tree.FirstChild(tree.Root());
  if (!IsElement(tree, plist, "plist")) return nullptr;
  const Node* dict = tree.FirstChild(plist);
  return IsElement(tree, dict, "dict") ? dict : nullptr;
}
