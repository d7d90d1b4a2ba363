// The sample-record editor (layout 129): the values merge fields show while no database is open,
// a field editor per field of the data-entry order (pane id = the field's editor id), the sample
// picture 110 and note 111 kept in the preferences file, and button 2997, which copies the
// active database's work record into the editors.
#pragma once
#include <array>

#include "database/SampleRecordEditor.h"
#include "framework/Broadcaster.h"
#include "framework/View.h"

class CLabelPreview : public View, public Listener, public SampleRecordEditor {
 public:
  static constexpr ClassIDT class_ID = SampleRecordEditor::kClassID;
  enum : PaneIDT { kPicture = 110, kNote = 111, kCopyButton = 2997 };
  static constexpr ResType kPictureType = FourCC("PICT"), kNoteType = FourCC("TEXT");
  static constexpr SInt16 kSampleResource = 128;
  // Tab and Shift-Tab step through these, in turn.
  static constexpr std::array<PaneIDT, 18> kTabOrder = {2803, 2804, 2805, 2806, 2807, 2808,
                                                        2810, 2811, 2812, 2814, 2813, 2818,
                                                        2820, 2817, 2819, 2816, 111,  110};

  explicit CLabelPreview(LayoutStream& stream);

  void SetData(SInt16 dateOrder) override;
  void GetData(SInt16 dateOrder) override;
  bool IsFilled() const override { return itsFilled; }
  // From the pane `from` to the next (or previous) of kTabOrder; nothing from another pane.
  void RotateTarget(bool forward, PaneIDT from);
  void ListenToMessage(MessageT message, void* param) override;

 private:
  void CopyActiveRecord();
  void ShowSamplePicture();
  void ShowSampleNote();
  void StoreSamplePicture();
  void StoreSampleNote();

  bool itsFilled = false;
};
