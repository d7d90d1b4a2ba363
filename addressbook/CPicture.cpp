/*
 * Keeps one picture handle that the pane owns, together with a changed flag. Pictures set by the
 * program clear the flag silently; user changes, from the dialog after a double click or from the
 * delete keys, set it and broadcast msg_PictureChanged, so a listener hears only of the user's.
 * What is drawn depends on being the target, so gaining or losing it redraws at once.
 */
#include "addressbook/CPicture.h"

#include "addressbook/CDImportImage.h"
#include "addressbook/CQWEditText.h"
#include "framework/DialogHandler.h"
#include "framework/ThemePainter.h"
#include "platform/QuickDraw.h"

CPicture::CPicture(LayoutStream& stream)
    : Pane(stream), Commander(Commander::GetDefaultCommander()) {}

CPicture::~CPicture() { KillPicture(itsPicture); }

void CPicture::SetPicHandle(PicHandle picture) {
  if (picture != itsPicture) KillPicture(itsPicture);
  itsPicture = picture;
  itsChanged = false;
  Refresh();
}

void CPicture::TakeUserPicture(PicHandle picture) {
  if (picture != itsPicture) KillPicture(itsPicture);
  itsPicture = picture;
  itsChanged = true;
  BroadcastMessage(msg_PictureChanged);
  Refresh();
}

void CPicture::DrawSelf() {
  Rect frame;
  CalcLocalFrameRect(frame);
  BackColor(whiteColor);
  EraseRect(&frame);
  if (itsPicture) {
    Rect bounds;
    QDGetPictureBounds(itsPicture, &bounds);
    // Moves the picture's bounds to the pane's top left without scaling: bounds from 10,20 to
    // 110,220 become 100 high and 200 wide.
    Rect natural{frame.top, frame.left, short(frame.top + bounds.bottom - bounds.top),
                 short(frame.left + bounds.right - bounds.left)};
    DrawPicture(itsPicture, &natural);
  } else {
    ForeColor(blackColor);
    FrameRect(&frame);
  }
  if (IsTarget()) {
    InsetRect(&frame, 3, 3);
    DrawThemeFocusRing(&frame, true);
  }
}

void CPicture::DrawNow() {
  if (IsVisible() && FocusDraw()) DrawSelf();
}

void CPicture::ClickSelf(const MouseDownEvent&) {
  if (!IsTarget()) SwitchTarget(this);
  if (GetClickCount() != 2) return;
  PicHandle picture = itsPicture;
  // OK without a new picture leaves both handles equal, so nothing is marked or broadcast.
  if (DialogGetPicture(picture) == msg_OK && picture != itsPicture) TakeUserPicture(picture);
}

MessageT CPicture::DialogGetPicture(PicHandle& picture) {
  DialogHandler handler(kImportImageLayout, Commander::GetTopCommander());
  auto* dialog = dynamic_cast<CDImportImage*>(handler.GetDialog());
  if (!dialog) return msg_Cancel;
  dialog->SetData(picture, false);
  const MessageT message = handler.RunModal();
  if (message != msg_OK) return message;
  if (PicHandle made = dialog->TakePicture()) {
    // Forgets the pane's handle before it is disposed; otherwise TakeUserPicture would find the
    // stale handle and dispose it a second time.
    if (picture == itsPicture) itsPicture = nullptr;
    KillPicture(picture);
    picture = made;
  }
  return message;
}

void CPicture::BeTarget() { DrawNow(); }

void CPicture::DontBeTarget() { DrawNow(); }

Boolean CPicture::HandleKeyPress(const EventRecord& keyEvent) {
  const UInt8 ch = UInt8(keyEvent.message & charCodeMask);
  const bool shift = keyEvent.modifiers & shiftKey;
  PaneIDT id = GetPaneID();
  switch (ch) {
    case kEnterChar:
    case kReturnChar:
      BroadcastMessage(shift ? msg_EdShiftReturn : msg_EdReturn, &id);
      return true;
    case kBackspaceChar:
    case kDeleteChar:
      if (itsPicture) {
        KillPicture(itsPicture);
        itsPicture = nullptr;
        itsChanged = true;
        BroadcastMessage(msg_PictureChanged);
        DrawNow();
      }
      // The key counts as handled even when there was no picture to remove.
      return true;
    case kTabChar:
      if (!(keyEvent.modifiers & (cmdKey | optionKey | controlKey)))
        BroadcastMessage(shift ? msg_TabPrevious : msg_TabNext, &id);
      return Commander::HandleKeyPress(keyEvent);
    default: return Commander::HandleKeyPress(keyEvent);
  }
}
