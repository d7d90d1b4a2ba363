// The music library file "iTunes/iTunes Music Library.xml" in the user's music folder (a
// symbolic link there is followed), parsed whole into a tree, and the queries its property-list
// structure needs: a dictionary holds alternating key elements and value elements.
#pragma once
#include <memory>

#include "platform/Files.h"
#include "platform/XMLTree.h"

class CXMLSupport {
 public:
  using Node = XMLTree::Node;

  // Locates the file and reads it; without the folder or the file there is no tree.
  CXMLSupport();
  virtual ~CXMLSupport();
  CXMLSupport(const CXMLSupport&) = delete;
  CXMLSupport& operator=(const CXMLSupport&) = delete;

  // Drops the tree and, when the file was located, reads it again.
  virtual void Resume();

  void ReadXMLFile(const FSSpec& file);

  // The text node of the key named `name` (UTF-8) among the dictionary's own keys; null when
  // none. Values are never taken for keys, nor keys of dictionaries further down.
  const Node* FindNodeByName(const Node* dict, const char* name) const;
  // The text node of a key element; null for any other node.
  const Node* GetKeyText(const Node* node) const;
  // The string of the node's first child as Mac Roman text of at most 255 characters; the
  // output is left as it was when there is no child or no such text.
  void GetNodeValue(const Node* node, unsigned char* out) const;
  // The next sibling of the node's parent: for a key's text, the value after the key.
  const Node* GetNextNode(const Node* node) const;
  // The top-level dictionary of the property list; null when there is none.
  const Node* GetRootDictionary() const;

  bool HasTree() const { return itsXMLTree != nullptr; }
  const XMLTree* GetTree() const { return itsXMLTree.get(); }

 protected:
  std::unique_ptr<XMLTree> itsXMLTree;
  std::unique_ptr<FSSpec> itsFileSpec;  // null when the file was not located
};
