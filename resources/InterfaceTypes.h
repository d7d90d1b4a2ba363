// The compilers of the interface resources: window layouts (LayoutCompiler.cpp), listener
// lists, palette control lists ('TLLL', 'SHOW'), menus and menu bars, cursors, icons and patterns. Each is a row of the table in
// ResourceTypes.cpp.
#pragma once
#include "platform/BigEndian.h"
#include "resources/ResourceSource.h"

namespace rescomp {

void Layout(Body& body, be::Writer& out);
void ListenerList(Body& body, be::Writer& out);
void PaletteControlList(Body& body, be::Writer& out);
void PaletteShowList(Body& body, be::Writer& out);
void Menu(Body& body, be::Writer& out);
void MenuBar(Body& body, be::Writer& out);
void BlackWhiteCursor(Body& body, be::Writer& out);
void ColorCursor(Body& body, be::Writer& out);
void AnimatedCursor(Body& body, be::Writer& out);
void ColorIcon(Body& body, be::Writer& out);
void IconFamily(Body& body, be::Writer& out);
void BlackWhiteIcon(Body& body, be::Writer& out);
void SmallIcons(Body& body, be::Writer& out);
void PatternList(Body& body, be::Writer& out);

}  // namespace rescomp
