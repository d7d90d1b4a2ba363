// The compilers of the help file's own types, rows of the table in ResourceTypes.cpp.
#pragma once
#include "platform/BigEndian.h"
#include "resources/ResourceSource.h"

namespace rescomp {

// 'ordr': the topics' resource ids in order. Stored: 16 bits each.
void TopicOrder(Body& body, be::Writer& out);
// 'styl': style runs, each `run START { ... }` with any of `font N`, `size N`, `face WORD`
// (plain, bold, italic, underline; given again to add one), `color R G B`; starts rise from 0. Stored: count (16 bits),
// then 20 bytes a run: start (32), line height (16), ascent (16), font (16), face (style byte
// first, 16), size (16), colour (3 x 16).
void StyleTable(Body& body, be::Writer& out);
// 'lnks': `link TOPIC OFFSET` per hot link, in text order. Stored: 8 bytes each (4 zero
// bytes, the target topic's id and the offset, 16 bits each).
void LinkTable(Body& body, be::Writer& out);

}  // namespace rescomp
