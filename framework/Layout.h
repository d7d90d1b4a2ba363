// Windows and dialogs built from layout resources by number, through a registry of class ids.
//
// A stored layout ('Layo'): version (16, 1), then one object: class id (32), data length (32),
// the object's data (framework/LayoutStream.h), sub-object count (16), the sub-objects. The top
// object is a window; the sub-objects of a view are its panes, in drawing order. Every length
// and count is checked against the bytes before use, every object must read exactly its data,
// and a layout with any fault builds nothing.
#pragma once
#include <span>
#include <string>

#include "framework/Broadcaster.h"
#include "framework/Commander.h"
#include "framework/LayoutStream.h"

class Pane;
class View;
class Window;

constexpr ResType kLayoutResType = FourCC("Layo");
constexpr ResType kListenerListResType = FourCC("RidL");
constexpr UInt16 kLayoutVersion = 1;

using LayoutFactory = Pane* (*)(LayoutStream& stream);

template <class T>
Pane* MakeFromStream(LayoutStream& stream) {
  return new T(stream);
}

// One row of a folder's registrar, made from its rows of resources/LayoutClassTable.def.
struct LayoutClassEntry {
  ClassIDT classID;
  const char* name;
  LayoutFactory make;
};
// A table row's maker: kMakeNew makes `new T(stream)`; a row may name the class's own maker.
struct MakeNewTag {};
inline constexpr MakeNewTag kMakeNew;
template <class T>
LayoutClassEntry LayoutClassRow(const char (&id)[5], const char* name, MakeNewTag) {
  return {FourCC(id), name, &MakeFromStream<T>};
}
template <class T>
LayoutClassEntry LayoutClassRow(const char (&id)[5], const char* name, LayoutFactory make) {
  return {FourCC(id), name, make};
}

// Registers the makers of a table; a later registration of the same id replaces the earlier.
void RegisterClasses(std::span<const LayoutClassEntry> table);
void RegisterClass(ClassIDT classID, LayoutFactory factory);
template <class T>
void RegisterClass(ClassIDT classID) {
  RegisterClass(classID, &MakeFromStream<T>);
}
Boolean IsClassRegistered(ClassIDT classID);
// The name a table gave the class registered under the id; empty when there is none.
std::string RegisteredClassName(ClassIDT classID);

// Builds the objects of a layout with `super` as the super commander of the top object; null
// (and a message in *error) when the layout is damaged or names a class that is not registered.
// With `superView` the top object is one of its panes.
Pane* BuildLayoutFromBytes(std::span<const uint8_t> bytes, Commander* super, std::string* error,
                           View* superView = nullptr);
// The window of 'Layo' layoutID; null when it is missing, damaged or not a window.
Window* BuildWindowLayout(ResIDT layoutID, Commander* super);
// The objects of 'Layo' layoutID built inside `superView`, their commanders under `commander`;
// null when it is missing or damaged.
Pane* BuildPaneLayout(ResIDT layoutID, View* superView, Commander* commander);
// Why the last layout could not be built.
const std::string& LastLayoutError();

// Makes `listener` listen to every broadcaster among the panes of `container` named in the
// listener list 'RidL' id (count (16), then pane ids (32 each)); false when it is missing or
// damaged.
bool LinkListenerToControls(Listener* listener, View* container, ResIDT listID);
