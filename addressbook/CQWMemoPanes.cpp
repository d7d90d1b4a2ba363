/*
 * Carries a record's picture and note between handles and the two panes, the picture converted
 * from and to JPEG; with a missing pane the setters do nothing and the getters return null.
 */
#include "addressbook/CQWMemoPanes.h"

#include <algorithm>

#include "addressbook/CMemoTextView.h"
#include "addressbook/CPicture.h"
#include "platform/JpegPictures.h"

void CQWMemoPanes::SetMemoPict(Handle data, SInt32, SInt32) {
  if (itsPicture) itsPicture->SetPicHandle(JPEGImageToPicture(data));
}

void CQWMemoPanes::SetMemoText(Handle text, SInt32, SInt32) {
  if (!itsText) return;
  if (text && *text)
    itsText->SetTextPtr(*text, SInt32(GetHandleSize(text)));
  else
    itsText->SetTextPtr("", 0);
}

// The type is stored even when null is returned, so only the handle tells whether there is a memo.
Handle CQWMemoPanes::GetMemoPict(SInt32* dataType) const {
  *dataType = kPictureMemoType;
  return itsPicture ? PictureToJPEGImage(itsPicture->GetPicHandle()) : nullptr;
}

Handle CQWMemoPanes::GetMemoText(SInt32* dataType) const {
  *dataType = kTextMemoType;
  if (!itsText || itsText->GetText().empty()) return nullptr;
  const std::string& text = itsText->GetText();
  // The copy holds the bare characters, so its handle size is the text's length and no terminator
  // follows.
  Handle copy = NewHandle(Size(text.size()));
  if (copy) std::copy(text.begin(), text.end(), *copy);
  return copy;
}

void CQWMemoPanes::EmptyMemoPict() {
  if (itsPicture) itsPicture->SetPicHandle(nullptr);
}

void CQWMemoPanes::EmptyMemoText() {
  if (itsText) itsText->SetTextPtr("", 0);
}

bool CQWMemoPanes::IsChangeMemoPict() const { return itsPicture && itsPicture->IsChanged(); }

bool CQWMemoPanes::IsChangeMemoText() const { return itsText && itsText->IsChanged(); }
