// A parsed XML document as a tree of nodes that each carry one string: an element's tag name,
// or a text's characters (UTF-8). Consecutive text, CDATA and entity references of an element
// make one text node; whitespace-only text, comments, processing instructions and the document
// type are left out. The root is the document node (an empty string) holding the root element.
//
// The parse reads nothing beyond the bytes it is given: no network, no external DTD or entity,
// no XInclude, no entity substitution. A reference to a declared entity stays in its text as
// "&name;".
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class XMLTree {
 public:
  struct Node {
    uint32_t offset = 0;  // of the string in the tree's text
    uint32_t length = 0;
    int32_t parent = -1;  // node indexes; -1 for none
    int32_t firstChild = -1;
    int32_t nextSibling = -1;
    bool element = false;
  };

  // Null when the file cannot be read or is not well-formed XML.
  static std::unique_ptr<XMLTree> ParseFile(const std::filesystem::path& path);
  static std::unique_ptr<XMLTree> ParseBytes(std::string_view bytes);

  const Node* Root() const { return &nodes_.front(); }
  std::string_view String(const Node* node) const {
    return std::string_view(text_).substr(node->offset, node->length);
  }
  const Node* Parent(const Node* node) const { return At(node->parent); }
  const Node* FirstChild(const Node* node) const { return At(node->firstChild); }
  const Node* NextSibling(const Node* node) const { return At(node->nextSibling); }
  size_t NodeCount() const { return nodes_.size(); }

 private:
  friend class XMLTreeBuilder;
  const Node* At(int32_t index) const { return index < 0 ? nullptr : &nodes_[size_t(index)]; }

  std::vector<Node> nodes_;
  std::string text_;
};
