// The Replicate dialog (layout 2016): the number of copies of the selection and the
// horizontal and vertical step in points between one copy and the next.
#pragma once
#include "foundation/DialogBoxes.h"

class CIntField;
class CTesseDoc;

constexpr ResIDT kReplicateLayout = 2016;

struct TReplicate {
  SInt16 copies = 1;
  SInt16 h = 10;  // points right of the frame copied
  SInt16 v = 10;  // points below it
};

class CDReplicate : public C3DDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDReplicate;
  enum : PaneIDT { kCopiesField = 4, kHorizontalField = 6, kVerticalField = 8 };

  explicit CDReplicate(LayoutStream& stream) : C3DDialogBox(stream) {}

  // Shows the record; the copies field takes the keys with its text selected, Tab goes on.
  void SetData(const TReplicate& data);
  // The fields' values, each kept within its field's limits.
  TReplicate GetData() const;

  Boolean HandleKeyPress(const EventRecord& keyEvent) override;

 private:
  CIntField* Field(PaneIDT id) const;
  void NextField(bool back);
};

// Runs the dialog modally over the document; on OK the selection is replicated as asked.
MessageT DialogReplicateRun(CTesseDoc* document);
