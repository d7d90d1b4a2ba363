// The picture frame on a PostScript printer (print mode 3): an EPS picture sends its file
// wrapped in save and restore, placed by a clip path and a transform; any other picture is
// drawn unturned between gsave and grestore, with a clip path and, when turned, translate and
// rotate pairs in front of it. An unturned transparent picture goes through pixels first, so
// that what it leaves white shows what lies beneath.
#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/Alerts.h"
#include "foundation/ERectEdit.h"
#include "foundation/Geometry.h"
#include "foundation/RectUtils.h"
#include "foundation/UPixMap.h"
#include "frames/CFPict.h"
#include "frames/EPSPostScript.h"
#include "frames/EPSPrintRun.h"
#include "platform/MacRoman.h"
#include "platform/Resources.h"

namespace {

constexpr short kErrorAlert = 2062;
// String list 4010: what the picture frames say while printing.
constexpr short kPrintingList = 4010;
constexpr short kEPSNotPrintedItem = 4;
constexpr short kEPSNotFoundItem = 5;  // follows the file's name

Point Centre(const Rect& r) {
  return Point{SInt16(r.top + (r.bottom - r.top) / 2), SInt16(r.left + (r.right - r.left) / 2)};
}

Point Minus(Point a, Point b) { return Point{SInt16(a.v - b.v), SInt16(a.h - b.h)}; }

// Turned by `degrees` about (0,0), then the pair that puts `at` back where it was.
void TurnAbout(Point at, Point moved, SInt16 degrees, std::string& text) {
  Point turned = moved;
  RotatePoint(&turned, 1, Point(), degrees);
  SetTranslateStr(SInt16(at.h - turned.h), SInt16(at.v - turned.v), text);
  SetRotateStr(SInt16(-degrees), text);
}

}  // namespace

void CFPict::PrintPostScript(const Rect&) {
  if (!itsCurrent) return;
  if (itsPict.kind == kPictEPS) {
    MyFlushGrafPortState();
    if (PrintEPS() == 0) return;
  }
  MyFlushGrafPortState();
  DoPostScriptString("gsave");
  std::string text;
  Rect into;
  const bool turned = TruncToLong(itsFrameInfo.geometry.angle) != 0 || itsPict.angle != 0;
  MakePostStrPict(text, into, 1);
  // A transparent picture's outline may have loaded the turned copy: draw the unrotated one.
  if (Load(1) != 0) {
    DoPostScriptString("grestore");
    return;
  }
  if (!turned && itsFrameInfo.fillBackColor != kNoFillBack) {
    DrawClippedToFrame(into);
  } else {
    SendPstStr(text);
    if (turned)
      DrawPicture(itsCurrent, &into);
    else if (!DrawReRendered(into))
      DrawClippedToFrame(into);
  }
  DoPostScriptString("grestore");
}

void CFPict::DrawClippedToFrame(const Rect& into) {
  Rect kept;
  GetClipRect(&kept);
  ClipRect(&itsScreenRect);
  DrawPicture(itsCurrent, &into);
  ClipRect(&kept);
}

bool CFPict::DrawReRendered(const Rect& into) {
  Rect own;
  QDGetPictureBounds(itsCurrent, &own);
  PicHandle copy = UPixMap::Pict2Pict(itsCurrent, &own, transparent);
  if (!copy) return false;
  DrawPicture(copy, &into);
  KillPicture(copy);
  return true;
}

// The file is read before the first comment, so an unreadable file prints the preview.
short CFPict::PrintEPS() {
  EPSPrintRun* run = itsDocument ? itsDocument->GetPrintRun() : nullptr;
  std::vector<uint8_t> postScript;
  if (!FindEPSFile(run) || ReadEPSFile(itsPict.file, postScript) != noErr) return 1;
  PicComment(picPostScriptBegin, 0, nullptr);
  SendPstPtr(SetPstStrBegin(), long(std::strlen(SetPstStrBegin())));
  std::string text;
  Rect box;
  EPSBoundOf(postScript, box);
  MakePostStrEPS(text, box);
  SendPstStr(text);
  SendPstStr("%%BeginDocument:A\n");
  const OSErr sent = SendEPSToPrint(postScript);
  if (run) run->NoteSendError(sent);
  SendPstStr("%%EndDocument\n");
  SendPstPtr(SetPstStrEnd(), long(std::strlen(SetPstStrEnd())));
  PicComment(picPostScriptEnd, 0, nullptr);
  return 0;
}

// A file no longer where the frame says is looked for by name and taken where found; one
// found nowhere is reported once per print run.
bool CFPict::FindEPSFile(EPSPrintRun* run) {
  FInfo info;
  if (FSpGetFInfo(&itsPict.file, &info) == noErr) return true;
  if (!run) return false;
  FSSpec found;
  if (run->NameFileSearch(itsPict.file, &found)) {
    itsPict.file = found;
    return true;
  }
  if (run->FirstReportOf(itsPict.file.name)) {
    Str255 suffix, text;
    GetIndString(suffix, kPrintingList, kEPSNotFoundItem);
    StdToP(PToStd(itsPict.file.name) + PToStd(suffix), text);
    DoAlrtMessage1(kErrorAlert, kPrintingList, kEPSNotPrintedItem, text, nullptr, nullptr);
  }
  return false;
}

void CFPict::MakePostStrEPS(std::string& text, const Rect& box) {
  RectInfo& g = itsFrameInfo.geometry;
  const float frameAngle = g.angle;
  const SInt16 pictAngle = itsPict.angle;
  g.angle = 0;
  itsPict.angle = 0;
  Rect view;
  ERect viewCorners;
  MakeViewRect(view, viewCorners, 1);
  g.angle = frameAngle;
  itsPict.angle = pictAngle;
  const Point o = itsScreenRI.origin;
  ERect corners;
  RI2ERect(itsScreenRI, corners);
  const SInt16 pen = g.penWidth;
  if (frameAngle == 0) {
    InsetERect(corners, SInt16(pen - 1), SInt16(pen - 1));
  } else if (pen > 1) {
    InsetERect(corners, SInt16(pen - 2), SInt16(pen - 2));
  }
  SetClipStr(corners.corners, 4, text);
  // The clip leaves its path current; the file's first fill must not take it in.
  text += "newpath ";
  SetTranslateStr(o.h, o.v, text);
  SetRotateStr(SInt16(-TruncToLong(frameAngle)), text);
  SetTranslateStr(SInt16((view.left + view.right) / 2 - o.h),
                  SInt16((view.top + view.bottom) / 2 - o.v), text);
  SetRotateStr(SInt16(-pictAngle), text);
  double sx, sy;
  if (itsPict.fit) {
    const Rect& p = itsPict.pictRect;
    sx = double(view.right - view.left) / std::max(1, p.right - p.left);
    sy = double(view.bottom - view.top) / std::max(1, p.bottom - p.top);
  } else {
    SInt16 n, m;
    GetScale(&n, &m);
    sx = double(itsPict.scaleH) * n / (100.0 * m);
    sy = double(itsPict.scaleV) * n / (100.0 * m);
  }
  SetScaleStr(sx, -sy, 2, text);
  SetTranslateStr(SInt16(-(box.left + box.right) / 2), SInt16(-(box.top + box.bottom) / 2), text);
}

void CFPict::MakePostStrPict(std::string& text, Rect& into, UInt8 send) {
  GrafPtr port;
  GetPort(&port);
  Rect bounds, clip;
  GetPortBounds(port, &bounds);
  GetClipRect(&clip);
  // A page's clip may reach far past the page: the picture is moved no further than its top-left.
  clip.top = std::max(clip.top, bounds.top);
  clip.left = std::max(clip.left, bounds.left);
  const Point portTopLeft{bounds.top, bounds.left};
  Point q = itsPict.pan;
  ScalePoint(&q);
  ERect k;
  RI2ERect(itsScreenRI, k);
  const Point first = k.corners[0];
  OffsetERect(k, SInt16(-bounds.left), SInt16(-bounds.top));
  if (itsFrameInfo.fillBackColor == kNoFillBack) {
    POLY outline;
    MakeActualPOLY(outline, 123, 0);
    for (SInt16 i = 0; i < outline.count; ++i) {
      ScalePoint(&outline.points[i]);
      outline.points[i] = Minus(outline.points[i], portTopLeft);
    }
    itsOutlineStale = 1;
    if (send) SendClipPstStr(outline.points, outline.count);
  } else {
    SetClipStr(k.corners, 4, text);
    if (send) {
      SendPstStr(text);
      text.clear();
    }
  }
  // Scaled as the screen scales it, so that paper and screen agree to the point.
  auto pictureRect = [&] {
    Rect d = itsPict.pictRect;
    ScalePictRect(d);
    ScaleRect(&d);
    OffsetRect(&d, SInt16(first.h + q.h - d.left), SInt16(first.v + q.v - d.top));
    return d;
  };
  Rect d;
  if (itsPict.fit) {
    RI2Rect0(itsScreenRI, d);
  } else {
    d = pictureRect();
  }
  const SInt16 a = SInt16(TruncToLong(itsFrameInfo.geometry.angle)), p = itsPict.angle;
  into = d;
  if (a == 0 && p == 0) return;
  // The picture is drawn with its top-left at the clip's; the pairs put it back in place.
  auto moveToClip = [&](Rect& r) {
    const Point shift{SInt16(r.top - clip.top), SInt16(r.left - clip.left)};
    OffsetRect(&r, SInt16(-shift.h), SInt16(-shift.v));
    return shift;
  };
  const Point k1 = k.corners[0];
  if (a != 0 && p != 0) d = pictureRect();
  Point centre = Minus(Centre(d), portTopLeft);
  const Point shift = moveToClip(d);
  if (a == 0) {
    TurnAbout(centre, Minus(centre, shift), p, text);
  } else {
    TurnAbout(k1, Minus(k1, shift), a, text);
    if (p != 0) {
      centre = Minus(Centre(d), portTopLeft);
      TurnAbout(centre, centre, p, text);
    }
  }
  into = d;
}
