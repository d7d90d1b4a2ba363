// The list of custom label formats (layout 164): the custom formats file read into a CDBLabel
// list when the dialog is built, with New, Edit, Delete and Sort, the chosen format's sheet in
// the preview, and the list written back when the dialog goes, unless it was cancelled. A file
// that cannot be read whole or written is shown read-only and never written.
#pragma once
#include <memory>
#include <string>

#include "foundation/DialogBoxes.h"
#include "foundation/TLabel.h"
#include "framework/LTable.h"

class CDBLabel;
class CLabelListBox;
class CPPane;

constexpr ResIDT kLabelListLayout = 164;

class CLabelList : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CLabelList;
  enum : PaneIDT {
    kTable = 6400,
    kNew = 6401,
    kEdit = 6402,
    kDelete = 6403,
    kSort = 6404,
    kPreview = 6482,
    kChoose = 99,
  };
  static constexpr ResIDT kDeleteAlert = 210;

  explicit CLabelList(LayoutStream& stream);
  ~CLabelList() override;

  CDBLabel* GetList() const { return itsList.get(); }
  // Why the file is shown read-only, naming it; empty when it can be changed.
  const std::string& ReadOnlyReason() const { return itsReadOnly; }
  void SetData();
  // The selected row's format; false when no row is selected.
  bool GetData(TLabel* label);
  TableIndexT GetSelectedRow() const;
  void FindControlsStatus();
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void OpenList();
  void NewLabel(TableIndexT row);
  void EditLabel(TableIndexT row);
  void DeleteLabel(TableIndexT row);
  void SelectRow(TableIndexT row);
  void ShowRow(TableIndexT row);

  std::unique_ptr<CDBLabel> itsList;
  std::string itsReadOnly;
  CLabelListBox* itsTable = nullptr;
  CPPane* itsPreview = nullptr;
};

// Runs the list; on OK or a double click on a row, 900 with the chosen format in `label`, else
// 901.
MessageT DialogLabelList(Commander* commander, TLabel* label);
