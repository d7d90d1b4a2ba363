/*
 * Reads the data groups of one layout object from its big-endian bytes. The reader moves forward
 * with each read, so the order of the statements is the stored order and must not change. The
 * group readers do not report failure themselves: the reader and refused_ remember it, and the
 * caller asks ok() at the end.
 */
#include "framework/LayoutStream.h"

#include <cstring>

void TextTraits::Apply() const {
  TextFont(font);
  TextSize(size);
  TextFace(face);
  RGBForeColor(&color);
}

std::string LayoutStream::ReadPString() {
  UInt8 len = reader_.U8();
  std::string s(len, '\0');
  reader_.Bytes(s.data(), len);
  // A length that runs past the data gives an empty string, not one padded with zeros.
  return reader_.ok() ? s : std::string();
}

void LayoutStream::ReadPString(Str255 out) {
  std::string s = ReadPString();
  // The length came from one byte, so at most 255 characters follow it and Str255 holds them.
  out[0] = UInt8(s.size());
  std::memcpy(out + 1, s.data(), s.size());
}

// superView is not in the data and stays null for the caller to fill in.
PaneInfo LayoutStream::ReadPaneInfo() {
  PaneInfo p;
  p.paneID = ReadS32();
  p.width = ReadS16();
  p.height = ReadS16();
  p.visible = ReadBool();
  p.enabled = ReadBool();
  p.bindings.left = ReadBool();
  p.bindings.top = ReadBool();
  p.bindings.right = ReadBool();
  p.bindings.bottom = ReadBool();
  p.left = ReadS32();
  p.top = ReadS32();
  p.userCon = ReadS32();
  return p;
}

ViewInfo LayoutStream::ReadViewInfo() {
  ViewInfo v;
  v.imageSize.width = ReadS32();
  v.imageSize.height = ReadS32();
  v.scrollPos.h = ReadS32();
  v.scrollPos.v = ReadS32();
  v.scrollUnit.h = ReadS16();
  v.scrollUnit.v = ReadS16();
  return v;
}

WindowInfo LayoutStream::ReadWindowInfo() {
  WindowInfo w;
  w.title = ReadPString();
  w.bounds.top = ReadS16();
  w.bounds.left = ReadS16();
  w.bounds.bottom = ReadS16();
  w.bounds.right = ReadS16();
  w.layer = ReadU8();
  w.attributes = ReadU32();
  w.minSize.width = ReadS16();
  w.minSize.height = ReadS16();
  w.maxSize.width = ReadS16();
  w.maxSize.height = ReadS16();
  // A window is drawn into an image of its size: a size no screen shows is a damaged layout,
  // refused before anything is allocated for it.
  int width = w.bounds.right - w.bounds.left, height = w.bounds.bottom - w.bounds.top;
  if (width < 0 || height < 0 || width > kMaxWindowSide || height > kMaxWindowSide) {
    // Reading goes on to the end of the group, but ok() is false from here on.
    refused_ = true;
    w.bounds = Rect{};
  }
  return w;
}

DialogInfo LayoutStream::ReadDialogInfo() {
  DialogInfo d;
  d.defaultButton = ReadS32();
  d.cancelButton = ReadS32();
  return d;
}

ControlInfo LayoutStream::ReadControlInfo() {
  ControlInfo c;
  c.valueMessage = ReadS32();
  c.value = ReadS32();
  c.minValue = ReadS32();
  c.maxValue = ReadS32();
  c.title = ReadPString();
  c.refCon = ReadS32();
  return c;
}

TextTraits LayoutStream::ReadTextTraits() {
  TextTraits t;
  t.font = ReadS16();
  t.size = ReadS16();
  t.face = ReadU8();
  // The byte 255 becomes -1, which is teFlushRight.
  t.justification = SInt8(ReadU8());
  t.color.red = UInt16(ReadS16());
  t.color.green = UInt16(ReadS16());
  t.color.blue = UInt16(ReadS16());
  return t;
}
