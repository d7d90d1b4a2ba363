// The values merge fields show: the active database's work record or the preview sample, the
// delivery point (field 27) and the POSTNET digits (id 100), and the sample's storage in the
// preferences file. Strings are length-prefixed Mac Roman, at most 255 characters.
#pragma once
#include "platform/MacTypes.h"

class CQWBase;

// The first preferences resource number of the sample values ('STR ' named "Preview").
constexpr short kPreviewFirstResource = 20000;

// The engine merge values come from: the active database's, also while the preview flag hides
// it, but none while the registry returns data information (then the sample serves).
CQWBase* GetMergeSource();

bool GetBaseOrPreviewField(short fieldID, unsigned char* out, unsigned char unused);
// The value as a new block without a length byte (the caller owns it), or null.
Handle GetBaseOrPreviewHandleField(long fieldID);

// The value from the engine's work record; true when the id is a catalogue field or 100.
bool GetBaseField(CQWBase* base, short fieldID, unsigned char skipEmpty, unsigned char* out);
Handle GetBaseHandleField(CQWBase* base, long fieldID, unsigned char skipEmpty);

// Reads the sample value of a field (store 0) or makes the text its sample value.
void BaseFieldID2Preview(long fieldID, long store, unsigned char* text);
// Loads (store 0) or stores the sample values from or to the preferences file; the last
// resource result of a store, 0 for a load.
short InitPreview(short first, short store);

// With no engine, from the sample.
void GetDeliveryPoint(CQWBase* base, unsigned char* out);
void GetPostnet(CQWBase* base, unsigned char* out);
// The two delivery-point digits of a street address ("99" when there are none).
void FindLast2Num(const unsigned char* street, const unsigned char* city, unsigned char* out);
