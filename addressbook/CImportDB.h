// The delimited-text import dialog (layout 140): the file and database captions 4001 and 4002,
// the import table 4003 pairing the file's columns with fields, the record number 4004 with its
// arrows 4005, and the delimiter menu 4006 (item = the reader's separator number + 1). The
// reader holds the open file; the dialog shows the record whose number it shows.
#pragma once
#include "database/BaseConfig.h"
#include "foundation/DialogBoxes.h"

class CImportBox;
class UFileRecord;

class CImportDB : public CDialogBox {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CImportDB;
  static constexpr ResIDT kLayoutID = 140;
  enum : PaneIDT {
    kFileCaption = 4001,
    kBaseCaption = 4002,
    kTable = 4003,
    kRecordNumber = 4004,
    kArrows = 4005,
    kDelimiter = 4006,
  };
  // Bytes a value of the table takes in the record handed to it.
  static constexpr SInt32 kItemSize = 64;

  explicit CImportDB(LayoutStream& stream);

  // `fields`: the import order's signed ids, kept by the caller while the dialog lives;
  // `separator`: the reader's separator number.
  void SetData(ConstStr255Param fileCaption, ConstStr255Param baseCaption, const SInt32* fields,
               SInt32 separator, UFileRecord& reader);
  // The mapping: per field in catalogue order the file column (from 1), 0 for none.
  void GetData(SInt32* mapping, SInt32& separator);
  SInt32 GetRecordNumber() const { return itsRecord; }
  Boolean HandleKeyPress(const EventRecord& keyEvent) override;
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  CImportBox* Table();
  // Reads record n with the menu's delimiter and shows it; `first` builds the table anew.
  void ShowRecord(SInt32 n, bool first);
  void ShowNumber();

  UFileRecord* itsReader = nullptr;
  SInt32 itsRecord = 1;
};

MessageT DialogImportDB(Commander* super, ConstStr255Param fileCaption,
                        ConstStr255Param baseCaption, const SInt32* fields, SInt32& separator,
                        UFileRecord& reader, SInt32* mapping);
