// The paper a label sheet prints on. A format of the catalogue names its own paper; any other
// sheet takes a standard paper it fits.
#pragma once
#include <string>

#include "foundation/TLabel.h"
#include "platform/Printing.h"

// GTK's name of the paper of a catalogue format, found by the format's name; empty when the
// name is no catalogue format's. The application installs it; without it no name is known.
using CataloguePaperLookup = std::string (*)(ConstStr255Param formatName);
void SetCataloguePaperLookup(CataloguePaperLookup lookup);
CataloguePaperLookup GetCataloguePaperLookup();

// Whether every label of the sheet lies on the paper, placed in whole points as printing
// places them.
bool SheetFitsPaper(const TLabel& label, const Rect& paper);

// The paper the sheet prints on: a catalogue format's own; else `current` when the sheet fits
// it; else the first of US Letter and A4 that it fits; else `current`.
PageFormat SheetPaper(const TLabel& label, const PageFormat& current);

bool SamePageFormat(const PageFormat& a, const PageFormat& b);
