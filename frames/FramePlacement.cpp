/*
 * Stores and loads a frame's fixed 48-byte placement block. The handles themselves are never
 * written: the caller passes their byte counts in, gets them back on reading, and moves the
 * variable bytes itself.
 */
#include "frames/FramePlacement.h"

void WriteFramePlacement(be::Writer& out, const FramePlacement& place, SInt32 groupBytes,
                         SInt32 polygonBytes) {
  out.U16(place.frameNumber);
  out.S32(place.page);
  out.U8(place.placement);
  out.U8(0);
  out.S16(place.order);
  out.S16(place.order2);
  // The last entry is a pad byte, cast because the braced list needs a single element type.
  for (UInt8 byte : {place.handleCount, place.resizable, place.selectable, place.selected,
                     place.rotatable, place.wrapMode, place.ignoreWrap, UInt8(0)})
    out.U8(byte);
  out.S16(place.wrapDistance);
  out.S16(place.textMargin);
  out.S16(place.textNumber);
  // Lies at offset 26, and the polygon's count at 34, with the remembered offset between them.
  out.S32(groupBytes);
  out.S16(place.rememberedOffset.v);
  out.S16(place.rememberedOffset.h);
  out.S32(polygonBytes);
  out.U8(place.showBaseValues);
  out.U8(place.barcoded);
  out.Zeros(8);
}

bool ReadFramePlacement(be::Reader& in, FramePlacement& place, SInt32& groupBytes,
                        SInt32& polygonBytes) {
  if (!in.ok() || in.remaining() < kFramePlacementSize) return false;
  // Starts with null handles, and the assignment at the end replaces those in `place` without
  // disposing of them. The two counts are handed over as stored, without a range check.
  FramePlacement r;
  r.frameNumber = in.U16();
  r.page = in.S32();
  r.placement = in.U8();
  in.Skip(1);
  r.order = in.S16();
  r.order2 = in.S16();
  for (UInt8* byte : {&r.handleCount, &r.resizable, &r.selectable, &r.selected, &r.rotatable,
                      &r.wrapMode, &r.ignoreWrap})
    *byte = in.U8();
  in.Skip(1);
  r.wrapDistance = in.S16();
  r.textMargin = in.S16();
  r.textNumber = in.S16();
  groupBytes = in.S32();
  r.rememberedOffset.v = in.S16();
  r.rememberedOffset.h = in.S16();
  polygonBytes = in.S32();
  r.showBaseValues = in.U8();
  r.barcoded = in.U8();
  in.Skip(8);
  place = r;
  return in.ok();
}
