// The stored form of RectInfo: 22 bytes, big-endian, at the start of every frame's attribute block.
#pragma once
#include "foundation/Geometry.h"
#include "platform/BigEndian.h"

constexpr size_t kRectInfoSize = 22;

void WriteRectInfo(be::Writer& out, const RectInfo& ri);
// False (and `ri` unchanged) when fewer than 22 bytes remain or the angle or length is not a
// finite number.
bool ReadRectInfo(be::Reader& in, RectInfo& ri);
