#include "platform/XMLTree.h"

#include <dlfcn.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <fstream>
#include <iterator>

namespace {

// libxml2 is opened when the first document is parsed, not when the program starts: it brings
// ICU with it, and only the music library reads XML.
struct XmlLibrary {
  decltype(&xmlNewParserCtxt) newParserCtxt = nullptr;
  decltype(&xmlCtxtReadMemory) ctxtReadMemory = nullptr;
  decltype(&xmlFreeParserCtxt) freeParserCtxt = nullptr;
  decltype(&xmlFreeDoc) freeDoc = nullptr;
  decltype(&xmlSetGenericErrorFunc) setGenericErrorFunc = nullptr;
  decltype(&__xmlGenericError) genericError = nullptr;
  decltype(&__xmlGenericErrorContext) genericErrorContext = nullptr;
};

template <typename F>
bool Bind(void* handle, const char* name, F* function) {
  *function = reinterpret_cast<F>(dlsym(handle, name));
  return *function != nullptr;
}

// Null when the library cannot be opened: every parse then fails.
const XmlLibrary* Xml() {
  static const XmlLibrary* const library = []() -> const XmlLibrary* {
    void* handle = dlopen(LABELS_LIBXML2_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    static XmlLibrary xml;
    const bool bound = Bind(handle, "xmlNewParserCtxt", &xml.newParserCtxt) &&
                       Bind(handle, "xmlCtxtReadMemory", &xml.ctxtReadMemory) &&
                       Bind(handle, "xmlFreeParserCtxt", &xml.freeParserCtxt) &&
                       Bind(handle, "xmlFreeDoc", &xml.freeDoc) &&
                       Bind(handle, "xmlSetGenericErrorFunc", &xml.setGenericErrorFunc) &&
                       Bind(handle, "__xmlGenericError", &xml.genericError) &&
                       Bind(handle, "__xmlGenericErrorContext", &xml.genericErrorContext);
    return bound ? &xml : nullptr;
  }();
  return library;
}

// Every outside resource the parser might ask for is refused, whatever the options say.
xmlParserInputPtr RefuseEntity(void*, const xmlChar*, const xmlChar*) { return nullptr; }

// No network, no entity substitution, no DTD loading, defaulting or validation, no XInclude
// processing; faults are not printed.
constexpr int kParseOptions =
    XML_PARSE_NONET | XML_PARSE_NOXINCNODE | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

bool IsTextLike(const xmlNode* n) {
  return n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE ||
         n->type == XML_ENTITY_REF_NODE;
}

bool IsBlank(std::string_view s) {
  return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// libxml2 reports a failed input conversion (bytes that the declared encoding does not hold)
// through its generic error handler, which prints to standard error whatever the options say.
void IgnoreXMLError(void*, const char*, ...) {}

// Silences that handler for one parse and gives the previous one back.
class QuietXMLErrors {
 public:
  explicit QuietXMLErrors(const XmlLibrary& xml)
      : xml_(xml), handler_(*xml.genericError()), context_(*xml.genericErrorContext()) {
    xml_.setGenericErrorFunc(nullptr, IgnoreXMLError);
  }
  ~QuietXMLErrors() { xml_.setGenericErrorFunc(context_, handler_); }
  QuietXMLErrors(const QuietXMLErrors&) = delete;
  QuietXMLErrors& operator=(const QuietXMLErrors&) = delete;

 private:
  const XmlLibrary& xml_;
  xmlGenericErrorFunc handler_;
  void* context_;
};

struct FreeDoc {
  void operator()(xmlDoc* doc) const { Xml()->freeDoc(doc); }
};
struct FreeContext {
  void operator()(xmlParserCtxt* ctxt) const { Xml()->freeParserCtxt(ctxt); }
};

}  // namespace

class XMLTreeBuilder {
 public:
  explicit XMLTreeBuilder(XMLTree& tree) : tree_(tree) {}

  void Build(const xmlDoc* doc) {
    int32_t root = Add(-1, "", false);
    for (const xmlNode* n = doc->children; n; n = n->next) {
      if (n->type == XML_ELEMENT_NODE) AddElement(n, root);
    }
  }

 private:
  int32_t Add(int32_t parent, std::string_view s, bool element) {
    XMLTree::Node node;
    node.offset = uint32_t(tree_.text_.size());
    node.length = uint32_t(s.size());
    node.parent = parent;
    node.element = element;
    tree_.text_.append(s);
    auto index = int32_t(tree_.nodes_.size());
    tree_.nodes_.push_back(node);
    if (parent >= 0) {
      XMLTree::Node& p = tree_.nodes_[size_t(parent)];
      if (last_[size_t(parent)] < 0) {
        p.firstChild = index;
      } else {
        tree_.nodes_[size_t(last_[size_t(parent)])].nextSibling = index;
      }
      last_[size_t(parent)] = index;
    }
    last_.push_back(-1);
    return index;
  }

  void AddElement(const xmlNode* element, int32_t parent) {
    int32_t index = Add(parent, reinterpret_cast<const char*>(element->name), true);
    const xmlNode* n = element->children;
    while (n) {
      if (IsTextLike(n)) {
        n = AddText(n, index);
      } else {
        if (n->type == XML_ELEMENT_NODE) AddElement(n, index);
        n = n->next;
      }
    }
  }

  // One text node from a run of text, CDATA and entity references; the node after the run.
  const xmlNode* AddText(const xmlNode* n, int32_t parent) {
    run_.clear();
    for (; n && IsTextLike(n); n = n->next) {
      if (n->type == XML_ENTITY_REF_NODE) {
        run_ += '&';
        run_ += reinterpret_cast<const char*>(n->name);
        run_ += ';';
      } else if (n->content) {
        run_ += reinterpret_cast<const char*>(n->content);
      }
    }
    if (!IsBlank(run_)) Add(parent, run_, false);
    return n;
  }

  XMLTree& tree_;
  std::vector<int32_t> last_;  // the last child added to each node
  std::string run_;
};

std::unique_ptr<XMLTree> XMLTree::ParseFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return nullptr;
  return ParseBytes(bytes);
}

std::unique_ptr<XMLTree> XMLTree::ParseBytes(std::string_view bytes) {
  const XmlLibrary* xml = Xml();
  if (!xml || bytes.size() > size_t(INT_MAX)) return nullptr;
  QuietXMLErrors quiet(*xml);
  std::unique_ptr<xmlParserCtxt, FreeContext> ctxt(xml->newParserCtxt());
  if (!ctxt) return nullptr;
  ctxt->sax->resolveEntity = RefuseEntity;
  ctxt->sax->externalSubset = nullptr;
  std::unique_ptr<xmlDoc, FreeDoc> doc(xml->ctxtReadMemory(
      ctxt.get(), bytes.data(), int(bytes.size()), nullptr, nullptr, kParseOptions));
  if (!doc || !ctxt->wellFormed) return nullptr;
  auto tree = std::make_unique<XMLTree>();
  tree->text_.reserve(bytes.size() / 2);
  XMLTreeBuilder(*tree).Build(doc.get());
  return tree;
}
