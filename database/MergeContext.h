// Where merge fields take their values from while a label is drawn or measured: a record (the
// one the print loop loaded, or the active database's current one) or, without one, the
// preview sample; the music library's current track where there is a track source; and
// whether the label prints. The print loop and the print view make one for their run, the
// label document one for the screen; frames and the text engine only read what they are given.
#pragma once
#include "platform/MacTypes.h"

class CQWBase;
class CQWRecord;
class MusicTrackSource;

class MergeContext {
 public:
  // The preview sample, no music, on screen.
  MergeContext() = default;
  // Values from `record` (null: the sample), dates shown in the record's date format.
  MergeContext(CQWRecord* record, MusicTrackSource* music, bool printing)
      : record_(record), music_(music), printing_(printing) {}
  // The engine's work record; the sample without an engine.
  static MergeContext OfBase(CQWBase* base, MusicTrackSource* music, bool printing);
  // The active database's work record, also while the registry's preview switch hides the
  // database from its other users; the sample when no database is active.
  static MergeContext OfActiveBase(MusicTrackSource* music, bool printing);

  CQWRecord* GetRecord() const { return record_; }
  bool HasRecord() const { return record_ != nullptr; }
  MusicTrackSource* GetMusic() const { return music_; }
  bool IsPrinting() const { return printing_; }

  // An address field's value for display (1 to 28, 27 the delivery point, 100 the POSTNET
  // digits). From a record: true for those ids, the empty string for any other. From the
  // sample: true, "[???]" for an unknown id.
  bool GetField(short fieldID, unsigned char* out) const;
  // The same value as a new block without a length byte, which the caller owns: null for a
  // record marked empty or a memo field without a memo, or an empty sample value.
  Handle GetFieldBlock(long fieldID) const;
  // The current track's value of music field 200 to 203; empty without a track source.
  void GetTrackField(short fieldID, unsigned char* out) const;
  // ZIP codes show as digits only when taken from a record whose dates are in format 0.
  bool ZipDigitsOnly() const;

 private:
  CQWRecord* record_ = nullptr;
  MusicTrackSource* music_ = nullptr;
  bool printing_ = false;
};
