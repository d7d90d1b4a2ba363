// Numbers as text and back: integers, decimals, letters, Roman numerals and strings of bits,
// and the points per measurement unit. Strings are length-prefixed Mac Roman in 256-byte slots.
#pragma once
#include "platform/MacTypes.h"

// The whole number at the start of s: an optional sign, then digits up to the first other
// character (none: 0). Values beyond the 32-bit range saturate. s is left as it was.
void ZorStringToNum(ConstStr255Param s, SInt32* out);
// Digits and the first "." build the number; the last sign in front of it counts; every other
// character is skipped ("1a2" reads 12).
void StringToDouble(ConstStr255Param s, double* out);
// `decimals` (0 to 7) fraction digits, rounded to the last one shown; a fraction that rounds to
// zero is left out, and trailing zeros of a shown fraction stay ("2.500").
void DoubleToString(double value, StringPtr out, short decimals);

// Copies the digits of src, at most n of them (n < 0: all).
void GetOnlyNumeric(ConstStr255Param src, StringPtr dst, short n);
// The same, also keeping "+", "-" and ".".
void GetOnlyNumeric2(ConstStr255Param src, StringPtr dst, short n);

// Letters as spreadsheet columns: 1 A, 26 Z, 27 AA; 0 is "0", negatives get a "-".
void NumToStingAlp(short number, StringPtr out);
// Roman numerals, written in full from 1 to 4999; 0 is "0", negatives get a "-".
void NumToStingRom(short number, StringPtr out);

// The low n bits of value as "1" and "0"; bit 0 first or last.
void Bits2StringBits(SInt32 value, short n, bool bit0First, StringPtr out);
void StringBits2Bits(ConstStr255Param s, short n, bool bit0First, SInt32* out);

// Measurement unit codes.
enum : short { kUnitInch = 1, kUnitPixel = 2, kUnitCentimetre = 3, kUnitPica = 4 };
// Points per unit; an unknown code counts 1 point.
double GetUnitsConst(short unit);
