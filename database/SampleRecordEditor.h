// What the main window asks of the sample-record editor it shows in place of the database view
// (built from layout 129 by its class id): fill it from the sample record, store it back.
#pragma once
#include "framework/LayoutClassIDs.h"
#include "platform/MacTypes.h"

class SampleRecordEditor {
 public:
  static constexpr OSType kClassID = LayoutClassID::CLabelPreview;
  static constexpr SInt16 kLayoutID = 129;

  virtual ~SampleRecordEditor() = default;
  // Shows the sample values, picture and note; the Date in `dateOrder`.
  virtual void SetData(SInt16 dateOrder) = 0;
  // Stores what is shown as the sample, the picture and note in the preferences file.
  virtual void GetData(SInt16 dateOrder) = 0;
  // SetData ran: GetData must run before the editor is left or the window closes.
  virtual bool IsFilled() const = 0;
};
