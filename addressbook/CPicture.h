// The record picture pane of the database window (pane 110): shows the record's picture at its
// natural size, takes the keys while it is the target (Delete removes the picture, Return and
// Tab go to the document as messages) and opens the image import dialog on a double click.
#pragma once
#include "framework/Broadcaster.h"
#include "framework/Commander.h"
#include "framework/Pane.h"
#include "platform/Pictures.h"

// The user changed the record's picture; no data.
constexpr MessageT msg_PictureChanged = FourCC("chPc");

class CPicture : public Pane, public Commander, public Broadcaster {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CPicture;
  explicit CPicture(LayoutStream& stream);
  ~CPicture() override;

  // Takes the picture (or none) as the program sets it: the old one is disposed and the pane
  // counts as unchanged.
  void SetPicHandle(PicHandle picture);
  // Takes the picture as the user's change: marked changed and broadcast.
  void TakeUserPicture(PicHandle picture);
  PicHandle GetPicHandle() const { return itsPicture; }
  bool IsChanged() const { return itsChanged; }

  // Runs the image import dialog on `picture` (the pane's own, not taken over). On OK the
  // caller's picture becomes the dialog's new one (the pane's old one is disposed); on Cancel
  // it is untouched. The dialog's ending message, 900 or 901.
  MessageT DialogGetPicture(PicHandle& picture);

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;

 protected:
  void DrawSelf() override;
  void ClickSelf(const MouseDownEvent& event) override;
  void BeTarget() override;
  void DontBeTarget() override;

 private:
  void DrawNow();

  PicHandle itsPicture = nullptr;
  bool itsChanged = false;
};
