// What the engine and the registry of open databases need of the database document that owns
// an engine. The database window implements it; tests use small fakes.
#pragma once
#include "platform/MacTypes.h"

class CQWBase;

class QWBaseDocument {
 public:
  virtual ~QWBaseDocument() = default;

  // The engine met a bad record image: the document marks the records file damaged.
  virtual void DamageBaseCfg(SInt16 refNum) = 0;
  // The catalogue position of the field whose quick-find entry is n; 0 when none.
  virtual SInt32 GetFFindFieldsOrder(SInt32 n) = 0;

  virtual CQWBase* GetBase() = 0;
  // Rows of the record list: the records of the current selection.
  virtual SInt32 GetRowCount() = 0;
  // The bulk-mail dialog and presort; 0 when the records were presorted.
  virtual short SortBase(short kind, short mode) = 0;
  // The six user-field name slots of the configuration block.
  virtual const Str31* GetUserFieldNames() = 0;
};
