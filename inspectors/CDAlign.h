// The alignment dialog (layout 5033): how the frames selected with the arrow tool line up,
// horizontally and vertically, to the frame selected first or to the leftmost and topmost
// ones. Its preview shows the page in miniature with the frames' outlines where the choices
// would move them, before anything is applied.
#pragma once
#include <vector>

#include "foundation/DialogBoxes.h"

class CTesseDoc;

constexpr ResIDT kAlignLayout = 5033;

struct TAlign {
  SInt16 horizontal = 0;  // 0 none, 1 left edges, 2 centres, 3 right edges
  SInt16 vertical = 0;    // 0 none, 1 tops, 2 centres, 3 bottoms
  UInt8 toFirst = 0;      // to the frame selected first, else to the leftmost and topmost
};

// One selected frame in the preview, in preview pixels from the page area's corner.
struct AlignPreviewFrame {
  SInt16 kind = 0;  // the frame kind; 9 for a frame of a group, -1 when not drawn
  SInt16 offsetH = 0;
  SInt16 offsetV = 0;
  Rect rect{};
  SInt16 quarter = 0;  // an arc's quarter
  bool rising = false;  // a line from bottom-left to top-right
};

class CDAlign : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDAlign;
  enum : PaneIDT {
    kHorizontalNone = 3,
    kVerticalNone = 7,
    kAnchorBox = 11,
    kPreview = 12,
  };
  static constexpr MessageT kOKMessage = -5061;
  static constexpr MessageT kFirstHorizontal = -5062;  // to -5065
  static constexpr MessageT kFirstVertical = -5066;    // to -5069
  static constexpr MessageT kAnchorMessage = -5070;

  explicit CDAlign(LayoutStream& stream);

  // Shows the record's choices and takes the page and the selection for the preview.
  void SetDData(const TAlign& record, CTesseDoc* document);
  void SetInternalStructure();
  const TAlign& GetRecord() const { return record_; }
  const Rect& GetPageArea() const { return pageArea_; }
  const std::vector<AlignPreviewFrame>& GetPreview() const { return frames_; }
  SInt16 GetAnchor() const { return anchor_; }
  void ListenToMessage(MessageT message, void* param) override;
  void DoClose() override;
  void Draw(RgnHandle region) override;
  // The preview: the page and the outlines (full), or the outlines alone.
  void DrawSample(bool full);
  // The offsets the current choices give each frame of the preview.
  void SetOffsetFrames();

 protected:
  void FinishCreateSelf() override;

 private:
  void CheckForGroup();
  void Choose(PaneIDT first, SInt16 choice);
  void DrawPage();
  void DrawFrames();

  TAlign record_;
  std::vector<AlignPreviewFrame> frames_;
  SInt16 anchor_ = 0;
  SInt16 leftmost_ = 0;
  SInt16 topmost_ = 0;
  Rect pageArea_{};
  Rect clipArea_{};
  bool ready_ = false;
};

// Whether an alignment can apply: the arrow tool current with frames selected.
bool AlignmentPossible(CTesseDoc* document);

MessageT DialogAlignBegin(CTesseDoc* document);
void DialogAlignRun(TAlign* record, CTesseDoc* document);
// Aligns the selection; with no arrow-tool selection it changes nothing and keeps the undo.
void DialogAlignEnd(CTesseDoc* document, void* record);
