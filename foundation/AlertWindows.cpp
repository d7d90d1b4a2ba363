/*
 * Shows a modal alert with a sign, a wrapped message and a row of buttons, and returns the number
 * of the chosen item. The message is wrapped first, because its line count sets the window's
 * height and so the place of the other panes. Keys and buttons do not end the alert themselves:
 * they set chosen_, which the loop in Run checks after each event. Items count from 1, so 0 means
 * that nothing has been chosen yet.
 */
#include "foundation/AlertWindows.h"

#include <algorithm>

#include "foundation/DialogBoxes.h"
#include "foundation/KeyFilter.h"
#include "foundation/ScreenHelpers.h"
#include "foundation/ThemePanes.h"
#include "framework/EventLoop.h"
#include "framework/StdControls.h"
#include "framework/ThemePainter.h"
#include "platform/Cursors.h"
#include "platform/MacRoman.h"

namespace {

constexpr short kWidth = 420;
constexpr short kMargin = 20;
constexpr short kIconSide = 32;
// This comes to 68, which leaves a message column of 420 - 68 - 20 = 332 pixels.
constexpr short kTextLeft = kMargin + kIconSide + 16;
constexpr short kLineHeight = 17;
constexpr short kButtonHeight = 28;
constexpr short kButtonGap = 8;
// The low byte is 0 and takes the item number, so item 2 sends 0x41495402.
constexpr MessageT kItemMessageBase = 0x41495400;  // 'AIT\0' + item

// StringWidth measures in the current port, so the port and its font must be set before this is
// called.
short WidthOf(const std::string& text) {
  Str255 s;
  StdToP(text, s);
  return StringWidth(s);
}

// The kind's sign: an "i" in a blue circle, a "!" in an amber triangle or a red circle.
class AlertIcon : public Pane {
 public:
  AlertIcon(const PaneInfo& info, UInt16 kind) : Pane(info), kind_(kind) {}

 protected:
  void DrawSelf() override {
    DrawInSavedState(*this, [this](const Rect& frame, bool) {
      static const RGBColor kBlue{0x3535, 0x8484, 0xE4E4}, kAmber{0xF5F5, 0xC2C2, 0x1111},
          kRed{0xE0E0, 0x1B1B, 0x2424}, kWhite{0xFFFF, 0xFFFF, 0xFFFF},
          kDark{0x2E2E, 0x3434, 0x3636};
      const RGBColor* ink = &kWhite;
      if (kind_ == kCautionAlert) {
        RGBForeColor(&kAmber);
        PolyHandle triangle = OpenPoly();
        MoveTo(short((frame.left + frame.right) / 2), short(frame.top + 1));
        LineTo(short(frame.right - 1), short(frame.bottom - 3));
        LineTo(short(frame.left + 1), short(frame.bottom - 3));
        LineTo(short((frame.left + frame.right) / 2), short(frame.top + 1));
        ClosePoly();
        PaintPoly(triangle);
        KillPoly(triangle);
        ink = &kDark;
      } else {
        // Any kind other than caution and stop gets the blue circle.
        RGBForeColor(kind_ == kStopAlert ? &kRed : &kBlue);
        PaintOval(&frame);
      }
      RGBForeColor(ink);
      short cx = short((frame.left + frame.right) / 2);
      // Only a note has its dot above the bar. In a 32-pixel frame the dot takes rows 7 to 10 and
      // the bar rows 14 to 24.
      if (kind_ == kNoteAlert) {
        Rect dot{short(frame.top + 7), short(cx - 2), short(frame.top + 11), short(cx + 2)};
        PaintOval(&dot);
        Rect bar{short(frame.top + 14), short(cx - 2), short(frame.bottom - 7), short(cx + 2)};
        PaintRect(&bar);
      } else {
        // The triangle is narrow near its tip, so its bar starts lower: 8 pixels tall in a
        // 32-pixel frame, against 12 in the circle.
        short top = kind_ == kCautionAlert ? short(frame.top + 11) : short(frame.top + 7);
        Rect bar{top, short(cx - 2), short(frame.bottom - 13), short(cx + 2)};
        PaintRect(&bar);
        Rect dot{short(frame.bottom - 10), short(cx - 2), short(frame.bottom - 6), short(cx + 2)};
        PaintOval(&dot);
      }
    });
  }

 private:
  UInt16 kind_;
};

// The message, one line under another.
class AlertMessage : public Pane {
 public:
  AlertMessage(const PaneInfo& info, const std::vector<std::string>& lines)
      : Pane(info), lines_(lines) {}

 protected:
  void DrawSelf() override {
    DrawInSavedState(*this, [this](const Rect& frame, bool) {
      Rect line{frame.top, frame.left, short(frame.top + kLineHeight), frame.right};
      for (const std::string& text : lines_) {
        DrawThemeText(&line, text, teFlushLeft, true);
        // Lines step down by the same height that the constructor uses to size this pane; the two
        // must agree or the last lines would fall outside it.
        OffsetRect(&line, 0, kLineHeight);
      }
    });
  }

 private:
  std::vector<std::string> lines_;
};

PaneInfo InfoAt(PaneIDT id, short left, short top, short width, short height, View* super) {
  PaneInfo info;
  info.paneID = id;
  info.left = left;
  info.top = top;
  info.width = width;
  info.height = height;
  info.superView = super;
  return info;
}

WindowInfo AlertWindowInfo(short height) {
  WindowInfo info;
  info.bounds = Window::CentredOverMainWindow(kWidth, height);
  info.layer = kWindowLayerModal;
  info.attributes = 0;
  return info;
}

// Measures in a temporary port of its own, so that choosing the system font leaves the caller's
// port untouched.
std::vector<std::string> MeasuredLines(const std::string& text) {
  GrafPtr port = NewImagePort(1, 1);
  GrafPtr saved;
  GetPort(&saved);
  SetPort(port);
  UseSystemFontText();
  std::vector<std::string> lines = WrapAlertText(text, short(kWidth - kTextLeft - kMargin));
  // The caller's port is put back first, so that the port being disposed is no longer the current
  // one.
  SetPort(saved);
  DisposePort(port);
  return lines;
}

}  // namespace

// Fills each line with as many words as fit, measured in the current port. The result has at least
// one line: empty text gives one empty line.
std::vector<std::string> WrapAlertText(const std::string& text, short width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The test includes the end position, so text that ends in a line break gets a last empty line:
  // "a\n" gives "a" and "".
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    std::string paragraph =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string line;
    size_t at = 0;
    while (at < paragraph.size()) {
      size_t next = paragraph.find(' ', at);
      std::string word =
          paragraph.substr(at, next == std::string::npos ? std::string::npos : next - at);
      // Two spaces in a row produce an empty word, and joining it puts the second space back, so
      // "a  b" keeps both when it fits.
      std::string tried = line.empty() ? word : line + " " + word;
      // A word is always accepted on an empty line, so one wider than the column gets a line to
      // itself and is not split.
      if (!line.empty() && WidthOf(tried) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = tried;
      }
      at = next == std::string::npos ? paragraph.size() : next + 1;
    }
    lines.push_back(line);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The window starts with height 0 and gets its real bounds once the lines are counted. The item
// for leaving without a choice is 2 when there are two or more buttons, otherwise 1.
AlertWindow::AlertWindow(const AlertRequest& request, Commander* super)
    : Window(AlertWindowInfo(0), super),
      lines_(MeasuredLines(request.text)),
      escapeItem_(request.alert.buttons.size() >= 2 ? 2 : 1) {
  short textHeight = short(std::max<size_t>(lines_.size(), 1) * kLineHeight);
  short bodyHeight = std::max(kIconSide, textHeight);
  // One line of text is lower than the icon, so the body is 32 and the window 20 + 32 + 20 + 28 +
  // 20 = 120. Three lines make the body 51 and the window 139.
  short height = short(kMargin + bodyHeight + kMargin + kButtonHeight + kMargin);
  DoSetBounds(AlertWindowInfo(height).bounds);
  RGBColor text = GetThemeColor(ThemeColor::Text), back = GetThemeColor(ThemeColor::Background);
  SetForeAndBackColors(&text, &back);

  new AlertIcon(InfoAt(kIconPane, kMargin, kMargin, kIconSide, kIconSide, this),
                request.alert.kind);
  // Text lower than the icon is centred beside it: a single line starts (32 - 17) / 2 = 7 pixels
  // below the icon's top.
  new AlertMessage(InfoAt(kMessagePane, kTextLeft, short(kMargin + (bodyHeight - textHeight) / 2),
                          short(kWidth - kTextLeft - kMargin), textHeight, this),
                   lines_);
  // Buttons are laid out from the right edge leftwards, so item 1, the default, is the rightmost.
  short right = short(kWidth - kMargin);
  short top = short(height - kMargin - kButtonHeight);
  GrafPtr saved;
  GetPort(&saved);
  // WidthOf needs the window's port and the system font here, or the button widths would follow
  // some other font.
  SetPort(GetWindowPort());
  UseSystemFontText();
  for (size_t i = 0; i < request.alert.buttons.size(); ++i) {
    const std::string& title = request.alert.buttons[i];
    // A title 40 pixels wide would give 72 and is raised to 84; one of 100 gives 132.
    short width = std::max<short>(84, short(WidthOf(title) + 32));
    ControlInfo control;
    control.valueMessage = kItemMessageBase + MessageT(i + 1);
    control.title = title;
    auto* button = new StdButton(
        InfoAt(PaneIDT(i + 1), short(right - width), top, width, kButtonHeight, this), control);
    button->SetDefaultFlag(i == 0);
    // A press comes back to ListenToMessage as the valueMessage set above.
    button->AddListener(this);
    // With a first button 84 wide, the next one's right edge is 400 - 84 - 8 = 308.
    right = short(right - width - kButtonGap);
  }
  SetPort(saved);
}

// Reports every key as handled, even one that chooses nothing, so that no key is passed on while
// the alert is up.
Boolean AlertWindow::HandleKeyPress(const EventRecord& keyEvent) {
  short item = 0;
  if (IsQuitKeyDlogEvent(this, keyEvent, &item)) chosen_ = item;
  return true;
}

void AlertWindow::ListenToMessage(MessageT message, void*) {
  // Only the 255 values above the base are items; other messages leave chosen_ alone.
  if (message > kItemMessageBase && message <= kItemMessageBase + 0xFF)
    chosen_ = short(message - kItemMessageBase);
}

short AlertWindow::Run() {
  Show();
  Select();
  // The window becomes the target so that key presses reach HandleKeyPress.
  SwitchTarget(this);
  UpdatePort();
  // chosen_ changes inside ProcessModalEvent, through the key or the button handler.
  while (chosen_ == 0) {
    // The desktop insists on ending the program: the alert goes as Escape would take it.
    if (IsSessionEndForced()) return escapeItem_;
    ProcessModalEvent(this);
  }
  return chosen_;
}

short WindowAlertPresenter::Present(const AlertRequest& request) {
  // Brings back a visible arrow, whatever cursor was set before the alert.
  InitCursor();
  auto* window = new AlertWindow(request, Commander::GetTarget());
  // The lines are taken while the window still exists; it is deleted before this method returns.
  lastLines_ = window->GetMessageLines();
  short item = window->Run();
  delete window;
  return item;
}
