#include "app/CAboutBox.h"

#include "foundation/Processes.h"
#include "framework/Application.h"
#include "platform/Clock.h"
#include "platform/Cursors.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/QuickDraw.h"
#include "platform/Resources.h"
#include "platform/URLs.h"
#include "platform/WindowSystem.h"

namespace {

constexpr ResType kDialogType = FourCC("DLOG");
constexpr ResType kVersionType = FourCC("vers");
constexpr SInt16 kVersionID = 1;
constexpr SInt16 kHandCursor = 203;
constexpr SInt16 kAboutFont = kFontLiberationSerif;
constexpr SInt16 kAboutSize = 12;
constexpr SInt16 kVersionLeft = 270 + 4;  // a short lead-in after the picture's mark
constexpr SInt16 kVersionDrop = 25;
constexpr UInt32 kFirstWait = 10, kSecondWait = 150;
const RGBColor kAboutWhite{0xFFFF, 0xFFFF, 0xFFFF};
const RGBColor kAboutYellow{0xFFFF, 0xFFFF, 0x0000};

CAboutBox* gpAboutDlog = nullptr;

void UseLinkText() {
  TextFont(kAboutFont);
  TextSize(kAboutSize);
  TextFace(underline);
}

}  // namespace

std::string AboutVersionText(const UInt8* bytes, Size size) {
  std::string text = "Version ";
  if (!bytes || size < 2) return text;
  return text + std::to_string(bytes[0]) + "." + std::to_string(bytes[1] >> 4) + "." +
         std::to_string(bytes[1] & 0x0F);
}

CAboutBox::CAboutBox(const WindowInfo& info) : Window(info, nullptr) {
  Handle version = GetResource(kVersionType, kVersionID);
  version_ = AboutVersionText(version ? reinterpret_cast<const UInt8*>(*version) : nullptr,
                              version ? GetHandleSize(version) : 0);
  if (version) ReleaseResource(version);
  gpAboutDlog = this;
}

CAboutBox::~CAboutBox() {
  KillPicture(picture_);
  if (gpAboutDlog == this) gpAboutDlog = nullptr;
}

CAboutBox* CAboutBox::Current() { return gpAboutDlog; }

CAboutBox* CAboutBox::Make() {
  Handle dialog = GetResource(kDialogType, kDialogID);
  if (!dialog || GetHandleSize(dialog) < 21) {
    if (dialog) ReleaseResource(dialog);
    return nullptr;
  }
  const auto* bytes = reinterpret_cast<const uint8_t*>(*dialog);
  WindowInfo info;
  info.bounds = Rect{SInt16(be::GetU16(bytes)), SInt16(be::GetU16(bytes + 2)),
                     SInt16(be::GetU16(bytes + 4)), SInt16(be::GetU16(bytes + 6))};
  const size_t titleLength = bytes[18];
  if (size_t(GetHandleSize(dialog)) >= 19 + titleLength)
    info.title.assign(reinterpret_cast<const char*>(bytes + 19), titleLength);
  info.layer = kWindowLayerModal;
  info.attributes = 0;
  ReleaseResource(dialog);
  return new CAboutBox(info);
}

bool CAboutBox::ShowPicture() {
  Handle resource = GetResource(FourCC("PICT"), kPictureID);
  if (resource && *resource)
    NewPictureFromBytes(reinterpret_cast<const uint8_t*>(*resource),
                        size_t(GetHandleSize(resource)), &picture_);
  if (resource) ReleaseResource(resource);
  if (!picture_) return false;
  Rect frame;
  QDGetPictureBounds(picture_, &frame);
  const SInt16 width = SInt16(frame.right - frame.left), height = SInt16(frame.bottom - frame.top);
  const Rect screen = CurrentWindowSystem().DesktopBounds();
  const SInt16 h = SInt16((screen.right - screen.left - width) / 2);
  const SInt16 v = SInt16((screen.bottom - screen.top - height) / 2);
  DoSetBounds(Rect{v, h, SInt16(v + height), SInt16(h + width)});
  Show();
  Select();
  UpdatePort();
  return true;
}

void CAboutBox::DrawSelf() {
  if (!picture_) return;
  Rect frame;
  QDGetPictureBounds(picture_, &frame);
  DrawPicture(picture_, &frame);
  TextFont(kAboutFont);
  TextSize(kAboutSize);
  TextFace(bold | italic);
  RGBForeColor(&kAboutWhite);
  MoveTo(kVersionLeft, SInt16(frame.top + kVersionDrop));
  Str255 text;
  StdToP(version_, text);
  DrawString(text);
  DrawLink();
}

Rect CAboutBox::GetURLRect() {
  FocusDraw();
  UseLinkText();
  Str255 link;
  StdToP(kLinkText, link);
  const SInt16 width = StringWidth(link);
  FontInfo font;
  GetFontInfo(&font);
  TextFace(normal);
  const SDimension16 size = GetFrameSize();
  const SInt16 baseline = SInt16(size.height - kLinkBaselineFromBottom);
  const SInt16 left = SInt16((size.width - width) / 2);
  return Rect{SInt16(baseline - font.ascent), left, SInt16(baseline + font.descent),
              SInt16(left + width)};
}

void CAboutBox::DrawURL(bool pressed) {
  pressed_ = pressed;
  const Rect link = GetURLRect();
  InvalPortRect(&link);
  UpdatePort();
}

void CAboutBox::DrawLink() {
  const Rect link = GetURLRect();
  FocusDraw();
  UseLinkText();
  RGBForeColor(pressed_ ? &kAboutWhite : &kAboutYellow);
  MoveTo(link.left, SInt16(GetFrameSize().height - kLinkBaselineFromBottom));
  Str255 text;
  StdToP(kLinkText, text);
  DrawString(text);
  TextFace(normal);
}

void CAboutBox::AboutFilter(UInt32 ticks) {
  DrawURL(false);
  const Rect link = GetURLRect();
  bool pressed = false, highlighted = false, hand = false;
  const UInt32 start = TickCount();
  while (TickCount() - start < ticks) {
    EventRecord event;
    // A tick's sleep, not none: the wait yields to the window system and time moves on.
    const bool got = WaitNextEvent(everyEvent, &event, 1, nullptr);
    Point local = event.where;
    GlobalToPortPoint(local);
    if (got && event.what == mouseDown) {
      if (!PtInRect(local, &link)) return;
      pressed = true;
    } else if (got && event.what == mouseUp) {
      pressed = false;
      if (PtInRect(local, &link) && LaunchDefaultForURI(kLinkURL) != noErr) Z_OpenURL(kLinkURL);
    } else if (got && event.what == keyDown) {
      return;
    }
    Point mouse = CurrentWindowSystem().MouseLocation();
    GlobalToPortPoint(mouse);
    if (PtInRect(mouse, &link)) {
      if (!hand) {
        if (CursHandle cursor = GetCursor(kHandCursor)) SetCursor(*cursor);
        hand = true;
      }
      if (pressed && !highlighted) {
        DrawURL(true);
        highlighted = true;
      }
    } else {
      if (highlighted) {
        DrawURL(false);
        highlighted = false;
      }
      if (hand) {
        InitCursor();
        hand = false;
      }
    }
  }
}

bool About(UInt8) {
  CAboutBox* box = CAboutBox::Make();
  if (!box) return false;
  if (!box->ShowPicture()) return true;  // stays until the main window or a document closes it
  if (auto* app = dynamic_cast<Application*>(Commander::GetTopCommander())) app->ProcessNextEvent();
  FlushEvents(everyEvent, 0);
  box->AboutFilter(kFirstWait);
  box->AboutFilter(kSecondWait);
  delete box;
  return true;
}

bool DoAbout(UInt8 unused) {
  About(unused);
  FlushEvents(everyEvent, 0);
  return true;
}

void CloseAboutBox() { delete CAboutBox::Current(); }
