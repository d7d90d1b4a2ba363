// The values merge fields show: a database record's or the preview sample's, the delivery point
// (field 27) and the POSTNET digits (id 100), and the sample's storage in the preferences file.
// Strings are length-prefixed Mac Roman, at most 255 characters.
#pragma once
#include "platform/MacTypes.h"

class CQWBase;
class CQWRecord;

// The first preferences resource number of the sample values ('STR ' named "Preview").
constexpr short kPreviewFirstResource = 20000;

// The value from a record (in its date format); true when the id is a catalogue field or 100.
// Where a merge field takes its record from is its `MergeContext`.
bool GetRecordField(CQWRecord& work, short fieldID, unsigned char skipEmpty, unsigned char* out);
// The value as a new block without a length byte (the caller owns it), or null.
Handle GetRecordHandleField(CQWRecord& work, long fieldID, unsigned char skipEmpty);
// The same from the engine's work record.
bool GetBaseField(CQWBase* base, short fieldID, unsigned char skipEmpty, unsigned char* out);
Handle GetBaseHandleField(CQWBase* base, long fieldID, unsigned char skipEmpty);
// The sample value as a new block, null when it is empty.
Handle GetPreviewHandleField(long fieldID);

// Reads the sample value of a field (store 0) or makes the text its sample value.
void BaseFieldID2Preview(long fieldID, long store, unsigned char* text);
// Loads (store 0) or stores the sample values from or to the preferences file; the last
// resource result of a store, 0 for a load.
short InitPreview(short first, short store);

// From the record, or from the sample without one.
void GetDeliveryPoint(const CQWRecord* work, unsigned char* out);
void GetPostnet(const CQWRecord* work, unsigned char* out);
// The two delivery-point digits of a street address ("99" when there are none).
void FindLast2Num(const unsigned char* street, const unsigned char* city, unsigned char* out);
