// The base of the four panels that edit position, size and angle in a chosen unit with the
// visible, locked and printable switches (graphics, group, text box, picture). Each panel names
// its decimal fields and check boxes as rows bound to its copy of its record; the base loads
// them (empty where the value is not common), reads them back and sets their change bits.
#pragma once
#include <string>
#include <vector>

#include "inspectors/CDPanel.h"

class CDGeometryPanel : public CDPanel {
 public:
  void SetInternalStructure() override;
  void ListenToMessage(MessageT message, void* param) override;
  double GetFactor() const { return factor_; }
  // The first size field whose typed value a frame cannot take (under 1 point, over 32767 points
  // or left empty), with the words that say so; 0 when every typed size fits.
  PaneIDT FindBadSize(std::string* why);

 protected:
  struct NumberRow {
    PaneIDT pane;
    double* value;
    UInt32 bit;
    bool length;  // shown in the chosen unit; otherwise as it is (degrees, percent)
  };
  struct CheckRow {
    PaneIDT pane;
    UInt8* value;
    UInt32 bit;
    MessageT message;
  };

  CDGeometryPanel(LayoutStream& stream, PaneIDT unitsPane, MessageT unitsMessage)
      : CDPanel(stream), unitsPane_(unitsPane), unitsMessage_(unitsMessage) {}

  virtual std::vector<NumberRow> Numbers() = 0;
  virtual std::vector<CheckRow> Checks() = 0;
  virtual SInt16& Units() = 0;
  virtual UInt32& Mask() = 0;
  // After the values are shown (fields a value disables).
  virtual void AfterLoad() {}
  // After a check box's message set its bit.
  virtual void CheckChanged(const CheckRow&) {}

  void FinishCreateSelf() override;
  // With a record just copied: its mask becomes the common set and the copy's mask is cleared.
  // Without: the controls are read back first (a new unit chosen). Then every value is shown.
  void Load(bool fromRecord);
  bool IsCommon(UInt32 bit) const { return (common_ & bit) != 0; }

 private:
  PaneIDT unitsPane_;
  MessageT unitsMessage_;
  UInt32 common_ = 0;
  double factor_ = 1;
};
