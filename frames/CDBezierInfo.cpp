/*
 * Lets the user edit the font, size and text of a text block in a modal dialog. DialogBezierInfo
 * builds the dialog, fills the font menu and hands the block to SetData, which copies it into
 * data_ and shows it. While the dialog runs, ListenToMessage keeps the font and size in data_
 * current; the text stays in its view until GetData collects it on OK.
 */
#include "frames/CDBezierInfo.h"

#include <algorithm>
#include <string>

#include "foundation/CFontPopups.h"
#include "foundation/CTextEditView.h"
#include "foundation/EditFields.h"
#include "foundation/NumericFields.h"
#include "framework/DialogHandler.h"
#include "platform/Fonts.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"
#include "platform/Menus.h"

CDBezierInfo::CDBezierInfo(LayoutStream& stream) : CDialogBox(stream) {}

Pane* CDBezierInfo::CreateFromStream(LayoutStream& stream) {
  UseSystemFontText();
  return new CDBezierInfo(stream);
}

void CDBezierInfo::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  // A pane the layout lacks leaves its pointer null, which is why the methods test these pointers
  // before use.
  font_ = FindPane<CFontPopupMenu>(kFontPopup);
  size_ = FindPane<CIntField>(kSizeField);
  text_ = FindPane<CTextEditView>(kTextView);
  if (font_) font_->AddListener(this);
  if (size_) {
    size_->AddListener(this);
    size_->SetSign(false);
  }
}

// Runs before SetData, so that the menu has its items when the block's font is chosen in it.
void CDBezierInfo::FillFontMenu() {
  if (!font_) return;
  UInt32 count = 0;
  CreateStandardFontMenu(font_->GetMacMenuH(), 0, &count);
  font_->SetMaxValue(SInt32(count));
}

void CDBezierInfo::SetData(Commander* document, const TBezTextInfo& info) {
  data_ = info;
  document_ = document;
  if (size_) {
    Str255 shown = {0};
    // A size of -1 is shown as an empty field.
    if (data_.size != -1) StdToP(std::to_string(data_.size), shown);
    size_->SetDescriptor(shown);
  }
  if (text_ && data_.text && GetHandleSize(data_.text) > 0)
    text_->SetText(std::string(*data_.text, size_t(GetHandleSize(data_.text))));
  if (font_) font_->SetInitialValue(data_.font);
  StyleText();
  if (text_) SetLatentSub(text_);
}

// Only font and face follow the block; the view keeps its own text size, so a 400-point block
// stays editable.
void CDBezierInfo::StyleText() {
  if (!text_) return;
  TextTraits traits = text_->GetTextTraits();
  traits.font = data_.font;
  traits.face = Style(data_.face);
  text_->SetTextTraits(traits);
}

// Out-of-range sizes are pulled to the nearest limit: 3 becomes 6 and 900 becomes 400.
void CDBezierInfo::TakeSize(SInt32 value) {
  data_.size = SInt16(std::clamp<SInt32>(value, kMinPathTextSize, kMaxPathTextSize));
}

void CDBezierInfo::ListenToMessage(MessageT message, void* param) {
  // For an edit message, param points to the ID of the pane that changed.
  if (message == msg_EditChanged && param && *static_cast<PaneIDT*>(param) == kSizeField) {
    if (size_) TakeSize(size_->GetValue());
  } else if (message == msg_BezierSize) {
    // Limited like a typed size: a size the glyphs cannot be drawn at never reaches the block.
    if (size_) TakeSize(size_->GetValue());
  } else if (message == msg_BezierFont) {
    if (!font_) return;
    short family = 0;
    Style style = normal;
    MenuHandle menu = font_->GetMacMenuH();
    const SInt16 item = SInt16(font_->GetValue());
    // Family and face change together, and only when the lookup succeeds; otherwise the earlier
    // pair stays.
    if (GetFontFamilyFromMenuSelection(menu, item, &family, &style) == noErr) {
      data_.font = family;
      data_.face = style;
      StyleText();
    }
    GetMenuItemText(menu, item, data_.fontName);
  } else {
    CDialogBox::ListenToMessage(message, param);
  }
}

void CDBezierInfo::GetData(TBezTextInfo& info) const {
  // The old text must go before the assignment overwrites its handle. The handle copied from data_
  // is then cleared, so an empty field leaves the block with a null text.
  DisposeHandle(info.text);
  info = data_;
  info.text = nullptr;
  if (text_ && !text_->GetText().empty())
    PtrToHand(text_->GetText().data(), &info.text, Size(text_->GetText().size()));
}

MessageT DialogBezierInfo(Commander* document, TBezTextInfo* info) {
  DialogHandler handler(kBezierInfoLayout, document);
  auto* dialog = dynamic_cast<CDBezierInfo*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  dialog->FillFontMenu();
  dialog->SetData(document, *info);
  const MessageT message = handler.RunModal();
  // The block is written only here, so any other way out has nothing to undo.
  if (message == msg_OK) dialog->GetData(*info);
  return message;
}
