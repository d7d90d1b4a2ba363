// The label document's attribute commands: the menus of colours, shades, patterns, fields,
// fonts and sizes, the text, line and zoom commands, and the setters that keep the status
// copies and hand each value to the current tool.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "document/CTesseDoc.h"
#include "document/DocumentDialogs.h"
#include "document/DocumentHost.h"
#include "document/UTextMenus.h"
#include "frames/CFUndef.h"
#include "frames/FrameKinds.h"
#include "frames/TBezTextInfo.h"
#include "framework/CommandNumbers.h"
#include "platform/Events.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/Menus.h"

namespace {

// ObeyMenuItem and MenuItemStatus both switch on these numbers, so a menu handled in one usually
// needs a case in the other. kMenuBorderShade also names the shade dialog that all three shade
// menus open.
enum : SInt16 {
  kMenuBorderColor = 206,
  kMenuBorderShade = 207,
  kMenuSheets = 209,
  kMenuTextShade = 211,
  kMenuTextColor = 212,
  kMenuFillPattern = 213,
  kMenuFillColor = 219,
  kMenuBackColor = 220,
  kMenuFillShade = 221,
  kMenuInsertField = 236,
  kMenuMusicColumns = 239,
  kMenuFieldFrame = 240,
  kMenuFonts = 250,
  kMenuMusicFields = 267,
  kMenuSizes = 251,
};

constexpr SInt16 kSheetSeparator = 2;  // the style-sheet menu's line after its first sheet
constexpr unsigned char kSeparatorText[] = {1, '-'};
constexpr SInt16 kMenuShadeItems = 11;  // 0, 10 ... 100 %; the later items open the dialog
constexpr SInt16 kMenuWidths[] = {1, 2, 4, 6, 8, 12};
constexpr SInt16 kMenuMinSize = 6;
constexpr SInt16 kMenuMaxSize = 400;
constexpr SInt16 kMenuFieldFrameKind = 14;
constexpr size_t kMenuColumnBytes = 7;
constexpr SInt16 kMenuStyleBits = 7;  // bold ... extended
constexpr SInt16 kMenuCondensed = 5;
constexpr SInt16 kMenuExtended = 6;
constexpr SInt16 kMenuStyleOn = 0x4000;

// The listed zoom (25 % to 200 %) next above or below the zoom n / d; -1 when there is none.
SInt16 NextZoomMode(SInt16 n, SInt16 d, bool in) {
  // The list must stay in rising order and in step with the zoom modes from kZoom25 on. Zooming in
  // takes the first larger step, zooming out keeps the last smaller one.
  static constexpr SInt16 kPercents[] = {25, 50, 75, 100, 200};
  // Comparing products avoids a division that would round. At 3/4, now is 300 and the steps are
  // 100, 200, 300, 400 and 800, so zooming in gives 100 % and zooming out gives 50 %.
  const SInt32 now = SInt32(n) * 100;  // compared as percent × d
  SInt16 found = -1;
  for (SInt16 i = 0; i < SInt16(std::size(kPercents)); ++i) {
    const SInt32 step = SInt32(kPercents[i]) * d;
    if (in && step > now) return SInt16(kZoom25 + i);
    if (!in && step < now) found = SInt16(kZoom25 + i);
  }
  return found;
}

// These are the target numbers the colour setter uses too: 0 border, 1 fill, 3 text. Background,
// 2, has no shade menu.
SInt16 MenuShadeTarget(SInt16 menu) {
  return menu == kMenuTextShade ? 3 : menu == kMenuFillShade ? 1 : 0;
}

// A negative face has its high bits set, so testing it for single styles would give false hits.
// Callers ask this first and then treat the style as empty or show no mark.
bool IsStyleUnset(SInt16 face) { return face < 0; }

}  // namespace

// --- Targets and the tool that takes a field ---

SInt16 CTesseDoc::TargetFromKeys(SInt16 target, bool shade) const {
  // A target of 255 means the held keys decide; other values pass through. Command wins over
  // control and control over shift. For a shade control is ignored, so control with shift gives 1
  // there but 2 for a colour.
  if (target != 255) return target;
  const UInt16 keys = GetCurrentKeyModifiers();
  if (keys & cmdKey) return 3;
  if (!shade && (keys & controlKey)) return 2;
  return (keys & shiftKey) ? 1 : 0;
}

// The current tool is kept when it can take the field itself: the text tool for a music field or
// while it has a frame, and the arrow tool when shift is held over a selected field frame. In
// other cases the field tool takes over, so callers must fetch the current tool again after this.
void CTesseDoc::ChooseFieldTool(bool music) {
  DocumentTool* tool = GetCurrentTool();
  if (itsCurrTool == kTextTool && (music || (tool && tool->GetFrame()))) return;
  const bool shift = (GetCurrentKeyModifiers() & shiftKey) != 0;
  if (itsCurrTool == kArrowTool && HasSelection() && SelectedKind() == kMenuFieldFrameKind && shift)
    return;
  SetCurrTool(kFieldTool, 0);
}

// The pointer leads into the selected frame itself, so use it at once and do not keep it across a
// change of selection. Null means the menus should show the status copies instead.
const TBezTextInfo* CTesseDoc::SelectedPathText() const {
  if (!HasSelection()) return nullptr;
  CFUndef* first = GetTool(kArrowTool)->GetSelectedFrame(0);
  const bool pathKind = FrameKindHas(SelectedKind(), kTraitPathText);
  return pathKind && first && first->GetBezTextInfo().text ? &first->GetBezTextInfo() : nullptr;
}

// --- Setters ---

void CTesseDoc::SetFont(ConstStr255Param name) {
  SInt16 number = 0;
  // The font menu is asked first, and only a name it does not know goes to GetFNum, which gives 0
  // for an unknown family.
  if (!UFontMenu::GetFontNumber(name, &number)) {
    short family = 0;
    GetFNum(name, &family);
    number = family;
  }
  itsStatus2.font = number;
  if (DocumentTool* tool = GetCurrentTool()) tool->SetFont(number);
}

void CTesseDoc::SetSheet(SInt32 number) {
  itsStatus2.sheet = number;
  if (DocumentTool* tool = GetCurrentTool()) tool->SetSheet(number);
}

void CTesseDoc::FillSheetMenu() const {
  MenuHandle menu = GetMenuHandle(kMenuSheets);
  if (!menu) return;
  std::vector<std::string> texts;  // Mac Roman
  TSheetStruct sheet;
  for (ArrayIndexT i = 1; itsSheets.FetchItemAt(i, sheet); ++i) {
    // The line goes in just before the second sheet, so a lone sheet gets none. The items are then
    // sheet 1, line, sheet 2, sheet 3, and from the second sheet on an item's number is one more
    // than the sheet's place.
    if (i == kSheetSeparator) texts.push_back(PToStd(kSeparatorText));
    texts.push_back(PToStd(sheet.name));
  }
  // The same sheets leave the menu as it is: made anew, its items would be plain until their
  // next status made them check items again, and the menu bar be made anew twice.
  if (std::equal(
          texts.begin(), texts.end(), menu->items.begin(), menu->items.end(),
          [](const std::string& text, const MenuItemInfo& item) { return text == item.text; }))
    return;
  while (CountMenuItems(menu) > 0) DeleteMenuItem(menu, 1);
  for (const std::string& text : texts) {
    Str255 item;
    StdToP(text, item);
    AppendMenuItemText(menu, item);
  }
}

void CTesseDoc::SetSize(SInt16 size) {
  // The size is clamped before it is stored, so the status and the tool agree: 3 becomes 6 and 900
  // becomes 400.
  size = std::clamp(size, kMenuMinSize, kMenuMaxSize);
  itsStatus2.size = size;
  if (DocumentTool* tool = GetCurrentTool()) tool->SetSize(size);
}

void CTesseDoc::SetFontStyle(SInt16 style, UInt8 plain, SInt16 changed) {
  itsStatus2.face = style;
  // Plain also ends small caps and raised or lowered text, which are kept outside the style bits.
  if (plain) itsStatus2.smallCaps = itsStatus2.subscript = 0;
  if (DocumentTool* tool = GetCurrentTool()) tool->SetFontStyle(style, plain, changed);
}

void CTesseDoc::SetSmallCaps() {
  // Works as a switch: any percentage in force goes to 0, otherwise the one from the preferences
  // is used.
  const SInt16 value = itsStatus2.smallCaps ? 0 : itsPref.smallCapsPercent;
  if (DocumentTool* tool = GetCurrentTool()) tool->SetSmallCaps(value);
}

void CTesseDoc::SetSubscript(SInt16 value) {
  // Choosing the same position again returns to the baseline. The field is unsigned, so
  // superscript's -1 is held as 255 and must be read back as SInt8 to match.
  if (SInt8(itsStatus2.subscript) == value) value = 0;
  itsStatus2.subscript = UInt8(SInt8(value));
  if (DocumentTool* tool = GetCurrentTool()) tool->SetSubscript(value);
}

void CTesseDoc::SetAligment(SInt16 alignment) {
  itsStatus2.alignment = UInt8(alignment);
  if (DocumentTool* tool = GetCurrentTool()) tool->SetAligment(alignment);
}

void CTesseDoc::SetTracking(SInt16 tracking) {
  itsStatus2.tracking = tracking;
  if (DocumentTool* tool = GetCurrentTool()) tool->SetTracking(tracking);
}

void CTesseDoc::SetLeading(SInt16 leading) {
  itsStatus2.leading = leading;
  if (DocumentTool* tool = GetCurrentTool()) tool->SetLeading(leading);
}

void CTesseDoc::SetStepLeading(SInt16 step) {
  // Choosing the spacing in force again goes back to 2, the step ObeyTextCommand sends for single
  // spacing.
  if (itsStatus2.stepLeading == step) step = 2;
  itsStatus2.stepLeading = step;
  if (DocumentTool* tool = GetCurrentTool()) tool->SetStepLeading(step);
}

void CTesseDoc::SetFrameColor(SInt16 color, SInt16 target) {
  target = TargetFromKeys(target, false);
  // The text tool has no border to colour, so a border colour goes to the text. This comes after
  // the keys are read and so also covers a palette colour chosen with no key held.
  if (itsCurrTool == kTextTool && target == 0) target = 3;
  if (DocumentTool* tool = GetCurrentTool()) tool->SetColor(color, target);
}

void CTesseDoc::SetFramePattern(SInt16 pattern, SInt16 target) {
  if (DocumentTool* tool = GetCurrentTool())
    tool->SetPattern(pattern, TargetFromKeys(target, false));
}

void CTesseDoc::SetFrameShade(SInt16 shade, SInt16 target) {
  if (DocumentTool* tool = GetCurrentTool()) tool->SetShade(shade, TargetFromKeys(target, true));
}

void CTesseDoc::SetStyle(SInt16 style) {
  if (DocumentTool* tool = GetCurrentTool()) tool->SetStyle(style);
}

void CTesseDoc::SetWidth(SInt16 width) {
  if (DocumentTool* tool = GetCurrentTool()) tool->SetWidth(width);
}

void CTesseDoc::InsertField(SInt16 field) {
  // This may switch tools, so the current tool is fetched only afterwards.
  ChooseFieldTool(false);
  if (DocumentTool* tool = GetCurrentTool()) tool->InsertField(field);
}

void CTesseDoc::InsertFieldITunes(SInt16 field) {
  ChooseFieldTool(true);
  if (DocumentTool* tool = GetCurrentTool()) tool->InsertFieldITunes(field);
}

void CTesseDoc::Delete() {
  DocumentTool* tool = GetCurrentTool();
  if (itsCurrTool == kArrowTool && tool) tool->DeleteSelectedFrames();
}

// --- Menu items ---

bool CTesseDoc::ObeyMenuItem(SInt16 menu, SInt16 item) {
  switch (menu) {
    case kMenuBorderColor: SetFrameColor(item, 0); return true;
    case kMenuTextColor: SetFrameColor(item, 3); return true;
    case kMenuFillColor: SetFrameColor(item, 1); return true;
    case kMenuBackColor: SetFrameColor(item, 2); return true;
    case kMenuFillPattern: SetFramePattern(item, 1); return true;
    case kMenuBorderShade:
    case kMenuTextShade:
    case kMenuFillShade: {
      SInt16 target = MenuShadeTarget(menu);
      if (item <= kMenuShadeItems) {
        // Item 1 gives 0 %, item 2 gives 10 % and item 11 gives 100 %.
        SetFrameShade(SInt16((item - 1) * 10), target);
      } else {
        MessageT result = 0;
        DocumentDialogs::Run(kMenuBorderShade, this, &target, &result);
      }
      return true;
    }
    case kMenuInsertField:
    case kMenuFieldFrame:
    case kMenuMusicFields: {
      // The command takes the address of this local copy, so it must read the number before
      // ProcessCommand returns.
      SInt16 field = item;
      ProcessCommand(menu == kMenuInsertField  ? kCmdInsertTextField
                     : menu == kMenuFieldFrame ? kCmdInsertFieldFrame
                                               : kCmdInsertMusicField,
                     &field);
      return true;
    }
    case kMenuSheets: {
      TSheetStruct sheet;
      // Items below the line are one further down than their sheets: item 3 fetches sheet 2.
      if (itsSheets.FetchItemAt(item > kSheetSeparator ? item - 1 : item, sheet))
        SetSheet(sheet.number);
      return true;
    }
    case kMenuMusicColumns: {
      UInt8 columns[kMenuColumnBytes] = {};
      // Item numbers 1 to 6 are used as the index directly, so byte 0 stays clear. Another item
      // leaves all the columns off.
      if (item >= 1 && size_t(item) < kMenuColumnBytes) columns[item] = 1;
      // The music list tool is made current before it is given the columns.
      SetCurrTool(kMusicListTool, 0);
      if (DocumentTool* tool = GetTool(kMusicListTool)) tool->SetColumns(columns);
      return true;
    }
    case kMenuFonts: {
      MenuHandle fonts = GetMenuHandle(kMenuFonts);
      if (!fonts) return true;
      Str255 name;
      // The font is passed on by its name, since an item's place in the menu is not a font number.
      GetMenuItemText(fonts, item, name);
      SetFont(name);
      return true;
    }
    case kMenuSizes: {
      // The item without a number is "Other…".
      const SInt16 size = USizeMenu::GetFontSize(item);
      if (size > 0) {
        SetSize(size);
      } else {
        ProcessCommand(kCmdOtherSize);
      }
      return true;
    }
    default: return false;
  }
}

bool CTesseDoc::MenuItemStatus(SInt16 menu, SInt16 item, Boolean& enabled, Boolean& usesMark,
                               UInt16& mark) {
  // Enables the item as well as marking it, so a case with its own rule for enabling must set that
  // after this call.
  auto check = [&](bool on) {
    enabled = usesMark = true;
    mark = on ? checkMark : noMark;
    return true;
  };
  switch (menu) {
    // The music fields go into the text being edited; a field of its own is a playlist's.
    case kMenuMusicFields: enabled = IsTextEditing(); return true;
    case kMenuBorderColor: return check(itsStatus1.borderColor == item);
    case kMenuTextColor: return check(itsStatus1.textColor == item);
    case kMenuFillColor: return check(itsStatus1.fillColor == item);
    case kMenuBackColor: return check(itsStatus1.backColor == item);
    case kMenuFillPattern: return check(itsStatus1.fillPattern == item);
    case kMenuBorderShade: return check(Shade2Item(itsStatus1.borderShade) == item);
    case kMenuTextShade: return check(Shade2Item(itsStatus1.textShade) == item);
    case kMenuFillShade: return check(Shade2Item(itsStatus1.fillShade) == item);
    case kMenuInsertField:
    case kMenuFieldFrame: return check(itsStatus1.fieldItem == item);
    case kMenuSheets: {
      SInt32 place = SInt32(itsSheets.FindShIndex(itsStatus2.sheet));
      // The reverse of the step in ObeyMenuItem: the second sheet is shown as item 3, past the
      // line.
      if (place > 1) ++place;
      check(place == item);
      // Set after check, which has just turned the item on without asking whether text is being
      // edited.
      enabled = IsTextEditing();
      return true;
    }
    case kMenuMusicColumns:
      enabled = IsLabelViewShown() && itsHost && itsHost->GetTrackCount() > 0;
      return true;
    case kMenuFonts: {
      MenuHandle fonts = GetMenuHandle(kMenuFonts);
      Str255 name = {0};
      if (fonts) GetMenuItemText(fonts, item, name);
      const TBezTextInfo* path = SelectedPathText();
      const UInt8* shown = path ? path->fontName : itsStatus2.fontName;
      // The length bytes are compared before the characters, so a name that only begins like the
      // other does not match. An empty font name in the status marks no item.
      return check(shown[0] && name[0] == shown[0] &&
                   std::equal(name + 1, name + 1 + name[0], shown + 1));
    }
    case kMenuSizes: {
      bool on = false, marks = false;
      mark = noMark;
      // A selected path text shows its own size and font; otherwise the status copies are used. Of
      // AdjustMenu's three results only the mark is kept, as every size stays enabled.
      const TBezTextInfo* path = SelectedPathText();
      USizeMenu::AdjustMenu(item, path ? path->size : itsStatus2.size,
                            path ? path->font : itsStatus2.font, &on, &marks, &mark);
      enabled = usesMark = true;
      return true;
    }
    default: return false;
  }
}

// --- Text, line and zoom commands ---

bool CTesseDoc::ObeyTextCommand(CommandT command, void* param) {
  // The ranges count on consecutive command numbers. Here left alignment becomes 1 and the others
  // follow in order; below, single spacing becomes 2.
  if (command >= kCmdAlignLeft && command <= kCmdAlignJustify) {
    SetAligment(SInt16(command - kCmdAlignLeft + 1));
  } else if (command >= kCmdSpacingSingle && command <= kCmdSpacingDouble) {
    SetStepLeading(SInt16(command - kCmdSpacingSingle + 2));
  } else if (command == kCmdPlain) {
    SetFontStyle(0, 1, 0);
  } else if (command >= kCmdBold && command <= kCmdExtended) {
    const SInt16 bit = SInt16(1 << (command - kCmdBold));
    SInt16 style = IsStyleUnset(itsStatus2.face) ? 0 : itsStatus2.face;
    // The command flips its own bit and leaves the others. With extended on (64), choosing
    // condensed (32) first gives 96; the extended bit is then taken off and 32 remains.
    style = SInt16(style ^ bit);
    const bool on = (style & bit) != 0;
    // Condensed and extended exclude each other.
    if (on && bit == 1 << kMenuCondensed) style = SInt16(style & ~(1 << kMenuExtended));
    if (on && bit == 1 << kMenuExtended) style = SInt16(style & ~(1 << kMenuCondensed));
    // The tool is told which bit changed and whether it went on. Turning condensed on sends 32 +
    // 0x4000 = 16416, turning it off sends 32; the flag lies well above the style bits.
    SetFontStyle(style, 0, SInt16(on ? bit + kMenuStyleOn : bit));
  } else if (command == kCmdSmallCaps) {
    SetSmallCaps();
  } else if (command == kCmdSuperscript || command == kCmdSubscript) {
    SetSubscript(command == kCmdSuperscript ? -1 : 1);
  } else if (command == kCmdFontByName && param) {
    // The font field sends the address of its name.
    SetFont(*static_cast<const StringPtr*>(param));
  } else if ((command == kCmdSizeValue || command == kCmdLeading || command == kCmdTracking) &&
             param) {
    const SInt16 value = *static_cast<const SInt16*>(param);
    if (command == kCmdSizeValue) SetSize(value);
    if (command == kCmdLeading) SetLeading(value);
    if (command == kCmdTracking) SetTracking(value);
  } else if (command >= kCmdFirstLineWidth && command <= kCmdLastLineWidth) {
    // The command's distance from the first picks the width, so the third command gives 4. The
    // table needs one entry for each command in the range.
    SetWidth(kMenuWidths[command - kCmdFirstLineWidth]);
  } else if (command >= kCmdFirstLineStyle && command <= kCmdLastLineStyle) {
    SetStyle(SInt16(command - kCmdFirstLineStyle + 1));
  } else if (command >= kCmdFirstZoom && command <= kCmdLastZoom) {
    SetViewScaleMode(SInt16(command - kCmdFirstZoom), true);
  } else if (command == kCmdZoomIn || command == kCmdZoomOut) {
    SInt16 mode, n, d;
    GetCurrentZoom(mode, n, d);
    const SInt16 next = NextZoomMode(n, d, command == kCmdZoomIn);
    // At the end of the listed zooms there is no next one, and the view keeps its scale.
    if (next >= 0) SetViewScaleMode(next, true);
  } else if (command == kCmdColor && param) {
    // The 255 leaves the target to the keys held when the colour is chosen.
    SetFrameColor(*static_cast<const SInt16*>(param), 255);
  } else {
    // Commands that need a value also end here when param is null, as their tests include it.
    return false;
  }
  return true;
}

bool CTesseDoc::TextCommandStatus(CommandT command, Boolean& enabled, Boolean& usesMark,
                                  UInt16& mark) {
  const bool textTool = itsCurrTool == kTextTool;
  const SInt16 face = itsStatus2.face;
  // Sets the mark but leaves enabled alone, so each case decides that for itself. With shown false
  // the item has no mark even when on is true, which keeps an unset face from marking styles.
  auto marked = [&](bool on, bool shown) {
    usesMark = true;
    mark = on && shown ? checkMark : noMark;
    return true;
  };
  if ((command >= kCmdFontMenu && command <= kCmdStyleMenu) || command == kCmdFontInert ||
      command == kCmdStyleInert) {
    // Path text has a font and size to change but no style, so it opens those menus and not the
    // style menu.
    const bool pathText =
        command != kCmdStyleMenu && command != kCmdStyleInert && SelectedPathText();
    enabled = IsTextEditing() || IsDataKindSelected() || pathText || IsWholeTextSelected();
    return true;
  }
  if (command >= kCmdAlignLeft && command <= kCmdAlignJustify) {
    enabled = textTool || IsWholeTextSelected();
    return marked(itsStatus2.alignment == command - kCmdAlignLeft + 1, true);
  }
  if (command >= kCmdSpacingSingle && command <= kCmdSpacingDouble) {
    const SInt16 step = itsStatus2.stepLeading;
    enabled = textTool;
    const SInt16 asked = SInt16(command - kCmdSpacingSingle + 2);
    // A step of 0 counts as single spacing, so that item is marked for both 0 and 2.
    return marked(step == asked || (asked == 2 && step == 0), true);
  }
  if (command == kCmdPlain) {
    // Plain is marked only when small caps and the raised or lowered position are off too,
    // matching what SetFontStyle clears.
    return marked(face == 0 && !itsStatus2.smallCaps && itsStatus2.subscript == 0,
                  !IsStyleUnset(face));
  }
  if (command >= kCmdBold && command <= kCmdExtended)
    return marked((face & (1 << (command - kCmdBold))) != 0, !IsStyleUnset(face));
  if (command >= kCmdSmallCaps && command <= kCmdSubscript) {
    enabled = !IsDataKindSelected();
    // Read as signed for the same reason as in SetSubscript: superscript is -1 and subscript 1.
    const SInt8 state = SInt8(itsStatus2.subscript);
    const bool on = command == kCmdSmallCaps ? itsStatus2.smallCaps != 0
                                             : state == (command == kCmdSuperscript ? -1 : 1);
    return marked(on, !IsStyleUnset(face));
  }
  if (command == kCmdLeading || command == kCmdTracking) {
    enabled = textTool;
    usesMark = textTool;
    // For these two commands the mark carries the value itself, not a check mark, and it is passed
    // on only while the text tool is current.
    if (textTool) mark = UInt16(command == kCmdLeading ? itsStatus2.leading : itsStatus2.tracking);
    return true;
  }
  if ((command >= kCmdFirstLineWidth && command <= kCmdLastLineWidth) ||
      command == kCmdOtherLineWidth) {
    enabled = command != kCmdOtherLineWidth || DocumentDialogs::HasStarter(command);
    return marked(Width2Item(itsStatus1.penWidth) == command - kCmdFirstLineWidth + 1, true);
  }
  if (command == kCmdZoomIn || command == kCmdZoomOut) {
    SInt16 mode, n, d;
    GetCurrentZoom(mode, n, d);
    // The denominator is tested before the search, and the item is off when no further zoom is
    // listed, so the menu agrees with what the command would do.
    enabled = !IsPrintViewShown() && d > 0 && NextZoomMode(n, d, command == kCmdZoomIn) >= 0;
    return true;
  }
  if (command >= kCmdFirstLineStyle && command <= kCmdLastLineStyle) {
    const bool plainOnly = HasSelection() && FrameKindHas(SelectedKind(), kTraitPlainLineStyles);
    // Kinds limited to plain line styles lose the styles from long dashes on; with nothing
    // selected every style stays available.
    enabled = !(command >= kCmdLongDashes && plainOnly);
    return marked(itsStatus1.lineStyle == command - kCmdFirstLineStyle + 1, true);
  }
  return false;
}
