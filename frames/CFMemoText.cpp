#include "frames/CFMemoText.h"

#include <algorithm>
#include <string>

#include "database/FieldCatalogue.h"
#include "database/MergeContext.h"
#include "database/PreferenceResources.h"
#include "foundation/Geometry.h"
#include "frames/FrameKinds.h"
#include "platform/Memory.h"

namespace {

constexpr UInt8 kMemoPinnedToPage = 8;
constexpr SInt16 kSampleNote = 128;

}  // namespace

CFMemoText::CFMemoText() {
  itsFrameInfo.fieldID = kFieldNote;
  itsPlace.barcoded = 0;
  itsBarInfo.symbology = kBarPostnet;
  itsUndoBarInfo = itsBarInfo;
  itsPlace.handleCount = 8;
  itsPlace.resizable = 1;
  itsFrameInfo.geometry.penWidth = 0;
  CFMemoText::ScaleFRI(1);
}

SInt16 CFMemoText::GetFrameType() { return kFrameMemoText; }

void CFMemoText::SetFieldID(SInt16) { CFField::SetFieldID(kFieldNote); }

// ---- The line and the note ---------------------------------------------------------------------

short CFMemoText::GetTextString(UInt8* out) {
  if (!ShowsValues()) return CFField::GetTextString(out);
  out[0] = 0;
  Handle value = GetMergeContext().GetFieldBlock(itsFrameInfo.fieldID);
  if (!value) return 0;
  const char* chars = *value;
  const Size size = std::min<Size>(GetHandleSize(value), kMaxLine);
  Size n = 0;
  while (n < size && chars[n] != 0 && chars[n] != '\n' && chars[n] != '\r') ++n;
  std::copy_n(chars, n, out + 1);
  out[0] = UInt8(n);
  DisposeHandle(value);
  return 0;
}

Handle CFMemoText::Note() {
  const MergeContext merge = GetMergeContext();
  if (!merge.HasRecord()) {
    PreferenceResources* prefs = GetPreferenceResources();
    return prefs ? prefs->GetResourceFromPref(FourCC("TEXT"), kSampleNote) : nullptr;
  }
  return merge.GetFieldBlock(itsFrameInfo.fieldID);
}

std::string CFMemoText::ShownText() {
  if (!ShowsValues()) {
    Str255 line;
    GetTextString(line);
    return std::string(reinterpret_cast<const char*>(line + 1), line[0]);
  }
  Handle note = Note();
  if (!note) return {};
  std::string text(*note, size_t(GetHandleSize(note)));
  DisposeHandle(note);
  return text;
}

// ---- Size --------------------------------------------------------------------------------------

void CFMemoText::CalcFrameRect(Rect& rect) {
  if (itsPlace.barcoded && ShowsValues()) {
    CFField::CalcFrameRect(rect);
    const SInt16 pen = itsFrameInfo.geometry.penWidth;
    InsetRect(&rect, SInt16(-pen), SInt16(-pen));
    return;
  }
  RI2Rect0(itsFrameInfo.geometry, rect);
  if (rect.right > rect.left) --rect.right;
  if (rect.bottom > rect.top) --rect.bottom;
}

// ---- Drawing -----------------------------------------------------------------------------------

void CFMemoText::RebuildStory() {
  if (!itsDocument) return;
  const SInt16 old = itsPlace.textNumber;
  if (old > 0 && itsDocument->LoadStory(old, kMemoPinnedToPage) == 0)
    itsDocument->DeleteStory(UInt16(old));
  const UInt16 text = itsDocument->SetNewText(*this, 1);
  if (text && ShowsValues()) {
    if (Handle note = Note()) {
      itsDocument->ImportText(text, note);
      DisposeHandle(note);
    }
  }
  // The story's own re-flow; the turned picture goes only when the note changes.
  CFRect::InvalidText(1);
  itsDocument->SetTextInvalid(GetFrameNumber());
  itsDocument->FrameSuperTMain(GetFrameNumber(), 1);
}

void CFMemoText::DrawContents() {
  if (!itsPlace.barcoded) {
    RebuildStory();
    // Turned, the text frame draws a picture of the note, kept while the note stays the same.
    if (!itsPrinting && itsFrameInfo.geometry.angle != 0) {
      std::string shown = ShownText();
      if (shown != itsTurnedText) ForgetTurnedText();
      itsTurnedText = std::move(shown);
    }
    CFText::DrawContents();
    return;
  }
  if (!ShowsValues()) {
    DrawText();
    return;
  }
  itsBarInfo.rebuild = 1;
  if (itsPrinting) return DrawOffscreen(itsScreenRI, 0);
  DrawBar();
}

short CFMemoText::DrawText() {
  if (itsPlace.barcoded || !ShowsValues()) return CFField::DrawText();
  if (!itsDocument) return 0;
  const short loaded = itsDocument->LoadStory(itsPlace.textNumber, kMemoPinnedToPage);
  if (loaded != 0) return loaded;
  TextMode(srcOr);
  itsDocument->GetLayOutPoly(*this);
  itsDocument->SetTextRect(GetFillTextArea());
  itsDocument->DrawLayOut(*this, 0);
  return 0;
}

// ---- What the text engine asks -----------------------------------------------------------------

Rect CFMemoText::GetRect() {
  Rect bounds;
  CFField::GetRect(&bounds, 0, 0);
  return bounds;
}

void CFMemoText::SetRect(const Rect& r) {
  Rect copy = r;
  CFField::SetRect(&copy);
}

Rect CFMemoText::GetFillTextArea() {
  Rect area;
  RI2Rect0(itsFrameInfo.geometry, area);
  const SInt16 inset = SInt16(itsPlace.textMargin + itsFrameInfo.geometry.penWidth);
  const SInt16 room = SInt16(std::min(area.right - area.left, area.bottom - area.top) / 2);
  InsetRect(&area, std::min(inset, room), std::min(inset, room));
  return area;
}

void CFMemoText::GetTextParam(TLayPos& start, TLayPos& end) {
  if (itsDocument) {
    itsDocument->GetTextParam(GetFrameNumber(), start, end);
  } else {
    start = end = TLayPos();
  }
}

void CFMemoText::SetTextParam(const TLayPos& end) {
  if (itsDocument) itsDocument->SetTextParam(GetFrameNumber(), end);
}
