// The music-track dialog (layout 165): ten check boxes for the flags of a music-track frame and
// a live preview of the layout they give.
#pragma once
#include "database/MusicFields.h"
#include "foundation/DialogBoxes.h"

class CQIPane;
class MusicDialogHost;

constexpr ResIDT kQuickiTunesLayout = 165;

class CQuickiTunes : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CQuickiTunes;
  // Box kFirstBox + n holds flag n; the preview pane.
  static constexpr PaneIDT kFirstBox = 6201;
  static constexpr PaneIDT kPreviewPane = 6223;
  // The control list naming the boxes the dialog listens to.
  static constexpr ResIDT kBoxList = 162;

  explicit CQuickiTunes(LayoutStream& stream);

  void SetData(const TiTunes& flags);
  void GetData(TiTunes* flags);
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  bool itsReady = false;
  TiTunes itsFlags = kDefaultTrackFlags;
  CQIPane* itsPreview = nullptr;
};

// Runs the dialog on `flags`, or with null on the selected music-track frames (when the arrow
// tool is current and every selected frame is one) or else on the music-track tool's flags.
// OK (900) writes the flags back; Cancel (901) changes nothing but drops the music-track tool.
MessageT DialogQuickiTunes(MusicDialogHost* host, TiTunes* flags);
