/*
 * Turns the bytes of a layout into a tree of panes. The two resource loaders pass the bytes to
 * BuildLayoutFromBytes, whose Builder reads an object, has the factory registered under its class
 * id make it, and recurses into its sub-objects. A new object finds its parents through the
 * default view and default commander, shared state that is set just before the factory call.
 * FinishCreate runs on the top object once the whole tree exists.
 */
#include "framework/Layout.h"

#include <map>

#include "framework/Window.h"
#include "platform/BigEndian.h"
#include "platform/Memory.h"
#include "platform/Resources.h"

namespace {

// The top object has depth 0, so 33 levels pass and the next is refused; this bounds the recursion
// whatever the bytes say.
constexpr int kMaxDepth = 32;
constexpr size_t kMinObjectSize = 10;  // class id, data length, sub-object count

struct Registered {
  std::string name;
  LayoutFactory make = nullptr;
};

// The map is made at the first call, so a registration during static initialisation works whatever
// the order of the files.
std::map<ClassIDT, Registered>& Registry() {
  static std::map<ClassIDT, Registered> registry;
  return registry;
}

std::string gLastError;

std::string CodeText(ClassIDT id) {
  std::string s;
  for (int i = 24; i >= 0; i -= 8) s += char(id >> i);
  return "'" + s + "'";
}

std::span<const uint8_t> Bytes(Handle h) {
  return {reinterpret_cast<const uint8_t*>(*h), size_t(GetHandleSize(h))};
}

class Builder {
 public:
  explicit Builder(std::span<const uint8_t> bytes) : reader_(bytes), data_(bytes.data()) {}

  Pane* Build(Commander* super, View* parent) {
    if (reader_.U16() != kLayoutVersion || !reader_.ok()) return Fail("not a layout of version 1");
    Pane* root = Object(parent, super, 0);
    if (root && reader_.remaining() != 0) {
      delete root;
      return Fail("bytes after the top object");
    }
    return root;
  }

  const std::string& error() const { return error_; }

 private:
  // Keeps the first message, which comes from where the fault was met; the null result lets a
  // caller fail in one return statement.
  Pane* Fail(const std::string& message) {
    if (error_.empty()) error_ = message;
    return nullptr;
  }

  Pane* Object(View* parent, Commander* commander, int depth) {
    if (depth > kMaxDepth) return Fail("objects nested too deeply");
    ClassIDT classID = reader_.U32();
    UInt32 length = reader_.U32();
    if (!reader_.ok() || length > reader_.remaining())
      return Fail("an object's data runs past the layout");
    std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(Here()), length);
    reader_.Skip(length);
    UInt16 count = reader_.U16();
    // A sub-object takes at least 10 bytes, so with 35 bytes left a count of 3 passes and 4 is
    // refused before this object is made.
    if (!reader_.ok() || count > reader_.remaining() / kMinObjectSize)
      return Fail("more sub-objects than the layout holds");
    auto factory = Registry().find(classID);
    if (factory == Registry().end())
      return Fail("class " + CodeText(classID) + " is not registered");

    // Set anew for every object, because building an earlier sibling's sub-objects left the
    // defaults pointing further down the tree.
    View::SetDefaultView(parent);
    Commander::SetDefaultCommander(commander);
    LayoutStream stream(data);
    Pane* object = factory->second.make(stream);
    if (!object) return Fail("class " + CodeText(classID) + " could not be made");
    // A constructor cannot return a failure, so the stream is asked afterwards whether it was read
    // past its end or not to its end.
    if (!stream.ok() || !stream.AtEnd()) {
      delete object;
      return Fail("the data of class " + CodeText(classID) +
                  (stream.ok() ? " has the wrong length" : " is damaged or too short"));
    }
    View* view = dynamic_cast<View*>(object);
    if (count && !view) {
      delete object;
      return Fail("class " + CodeText(classID) + " cannot hold panes");
    }
    // Sub-objects answer to the nearest commander above them: an object that is none passes on the
    // commander it was given.
    Commander* subCommander = dynamic_cast<Commander*>(object);
    for (UInt16 i = 0; i < count; ++i) {
      if (!Object(view, subCommander ? subCommander : commander, depth + 1)) {
        delete object;
        return nullptr;
      }
    }
    return object;
  }

  const uint8_t* Here() const { return data_ + reader_.pos(); }

  be::Reader reader_;
  const uint8_t* data_;
  std::string error_;
};

}  // namespace

void RegisterClasses(std::span<const LayoutClassEntry> table) {
  for (const LayoutClassEntry& entry : table) Registry()[entry.classID] = {entry.name, entry.make};
}

// The name is left empty, even if a table gave one before, so RegisteredClassName returns an empty
// string although IsClassRegistered is true.
void RegisterClass(ClassIDT classID, LayoutFactory factory) { Registry()[classID] = {"", factory}; }

Boolean IsClassRegistered(ClassIDT classID) { return Registry().count(classID) != 0; }

std::string RegisteredClassName(ClassIDT classID) {
  auto it = Registry().find(classID);
  return it == Registry().end() ? std::string() : it->second.name;
}

Pane* BuildLayoutFromBytes(std::span<const uint8_t> bytes, Commander* super, std::string* error,
                           View* superView) {
  // Saved so that a build started while another is under way leaves the outer one's defaults as
  // they were.
  View* savedView = View::GetDefaultView();
  Commander* savedCommander = Commander::GetDefaultCommander();
  Builder builder(bytes);
  Pane* root = builder.Build(super, superView);
  View::SetDefaultView(savedView);
  Commander::SetDefaultCommander(savedCommander);
  if (error) *error = builder.error();
  if (root) root->FinishCreate();
  return root;
}

Window* BuildWindowLayout(ResIDT layoutID, Commander* super) {
  Handle h = GetResource(kLayoutResType, layoutID);
  if (!h) {
    gLastError = "layout " + std::to_string(layoutID) + " is missing";
    return nullptr;
  }
  std::string error;
  Pane* root = BuildLayoutFromBytes(Bytes(h), super, &error);
  if (root && !dynamic_cast<Window*>(root)) {
    delete root;
    root = nullptr;
    error = "its top object is not a window";
  }
  gLastError = root ? std::string() : "layout " + std::to_string(layoutID) + ": " + error;
  return dynamic_cast<Window*>(root);
}

Pane* BuildPaneLayout(ResIDT layoutID, View* superView, Commander* commander) {
  Handle h = GetResource(kLayoutResType, layoutID);
  if (!h) {
    gLastError = "layout " + std::to_string(layoutID) + " is missing";
    return nullptr;
  }
  std::string error;
  Pane* root = BuildLayoutFromBytes(Bytes(h), commander, &error, superView);
  gLastError = root ? std::string() : "layout " + std::to_string(layoutID) + ": " + error;
  return root;
}

const std::string& LastLayoutError() { return gLastError; }

bool LinkListenerToControls(Listener* listener, View* container, ResIDT listID) {
  Handle h = GetResource(kListenerListResType, listID);
  if (!h || !container) return false;
  be::Reader r(Bytes(h));
  UInt16 count = r.U16();
  // The size must match exactly: a count of 3 needs 12 more bytes. An id that finds no broadcaster
  // is skipped below and does not make the result false.
  if (!r.ok() || r.remaining() != size_t(count) * 4) return false;
  for (UInt16 i = 0; i < count; ++i)
    if (auto* b = container->FindPane<Broadcaster>(r.S32())) b->AddListener(listener);
  return true;
}
