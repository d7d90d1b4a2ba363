// Edit fields in a theme edit-text frame with a focus ring, which tell their listeners when
// the user changed the text ('Edch', parameter: a pointer to the field's pane id).
#pragma once
#include <memory>

#include "foundation/TextField.h"
#include "framework/Broadcaster.h"

class C3DPanel;

constexpr MessageT msg_EditChanged = FourCC("Edch");
constexpr PaneIDT kFramePanelOffset = 10000;  // the frame panel's id: the field's id + this

enum : SInt16 { kDescriptorNoDraw = 0, kDescriptorRefresh = 1, kDescriptorDrawNow = 2 };

class C3DEditField : public TextField, public Broadcaster {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::C3DEditField;
  // Also makes the frame panel in the same view, and sits 1 pixel inside it.
  explicit C3DEditField(LayoutStream& stream);
  ~C3DEditField() override;

  // Replaces the text; mode 1 redraws at the next update, mode 2 at once.
  virtual void ParamSetDescriptor(ConstStr255Param text, SInt16 mode);
  // Replaces the text and redraws at once, in `color` when given.
  virtual void ForceSetDescriptor(ConstStr255Param text, const RGBColor* color);
  // The same, redrawing only up to the end of the new text.
  virtual void ForceSetLimitDescriptor(ConstStr255Param text, const RGBColor* color);
  virtual void ForceDraw();
  // Erases the text's area (the text is kept).
  virtual void EraseDescriptor();
  virtual Boolean ChangedField() const { return changed_; }
  virtual void GetDescriptorBeforCursor(Str255 outText) const;
  virtual SInt16 GetCursorPosition() const { return GetSelStart(); }
  virtual void SetCursorPosition(SInt16 position) { SetSelection(position, position); }

  C3DPanel* GetFramePanel() const { return panel_; }
  Boolean FocusDraw() override;
  void Draw(RgnHandle region) override;
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;

 protected:
  void UserChangedText() override;
  void AlignTextEditRects() override;
  void DrawBox() override {}
  void DrawSelf() override;
  void ShowSelf() override;
  void HideSelf() override;
  void EnableSelf() override;
  void DisableSelf() override;
  void ActivateSelf() override;
  void DeactivateSelf() override;
  void BeTarget() override;
  void DontBeTarget() override;
  void ClearChanged() { changed_ = false; }
  void MarkChanged() { changed_ = true; }

 private:
  // Runs `draw` with the text in `color` (when given), then restores the traits and the pen.
  void DrawInColor(const RGBColor* color, void (C3DEditField::*draw)());
  void DrawFocusRing();
  void RedrawIfVisible();

  C3DPanel* panel_ = nullptr;
  bool changed_ = false;
  // Gone with the field: a key passed up may close the window and free the field under the
  // call that handles it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// An edit field that also reports a paste as the user's change.
class CEditPaste : public C3DEditField {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CEditPaste;
  explicit CEditPaste(LayoutStream& stream) : C3DEditField(stream) {}
  Boolean ObeyCommand(CommandT command, void* param) override;
};
