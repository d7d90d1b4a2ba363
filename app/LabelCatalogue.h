// The label-format catalogue: the rows of the two catalogue text resources ("AveryA4.txt",
// then "AveryUS.txt"), grouped into categories by their category or their type text, with the
// user's custom formats as the last category, "Custom". Measures of a row are inches.
//
// The source browser numbers the items: categories 1 to C, then the rows of each category in
// turn (C + 1 onward), so every format keeps one id whether or not its category is open.
#pragma once
#include <string>
#include <vector>

#include "foundation/TLabel.h"
#include "platform/MacTypes.h"

struct TFormatRow {
  Str63 code = {0};  // at most 15 characters, or a custom format's whole name
  Str63 category = {0};
  Str63 description = {0};
  Str15 type = {0};
  double labelHeight = 0;
  double labelWidth = 0;
  double cornerRadius = 0;
  SInt32 across = 0;
  SInt32 down = 0;
  double topMargin = 0;
  double leftMargin = 0;
  double horizontalPitch = 0;  // one label's left edge to the next one's
  double verticalPitch = 0;
  // GTK's name of the paper the sheet is made for: the A4 resource's rows are on A4, the
  // other's on US Letter; empty for a custom row.
  const char* paper = "";
  // A custom row gives back the stored format itself, not one derived from its inches.
  bool isCustom = false;
  TLabel custom;
};

struct TFormatCategory {
  Str63 name = {0};
  std::vector<TFormatRow> rows;
};
using TFormatCategories = std::vector<TFormatCategory>;

enum : UInt8 { kGroupByCategory = 1, kGroupByType = 2 };

// slabelsData: every row read from the resources, in reading order.
std::vector<TFormatRow>& LabelsData();
// slabelsArray: the category list; null until the catalogue is built.
TFormatCategories* LabelsArray();

// A new category list from both resources, grouped; the caller stores it (SetLabelsArray).
TFormatCategories* CreatelabelsDatFile(UInt8 grouping);
void SetLabelsArray(TFormatCategories* list);
// Builds the catalogue when there is none: the resources' rows grouped, then "Custom".
void InitCatalogue(UInt8 grouping);
// Appends the rows of the named 'TEXT' resource (lines cut at carriage returns) to
// LabelsData(); a missing resource adds nothing. The number of rows added.
size_t ReadFile(const char* resourceName);
// Scans one tab-separated line: four texts (code, category, description, type; each read up
// to its field's size, a quoted description unquoted) and nine numbers (height, width, corner
// radius, across, down, top margin, left margin, horizontal pitch, vertical pitch). False, and
// no row, for a line without all of them, a count below 1 or above 32767, a size not above 0
// or a number that is not finite.
bool ParseString(const char* text, size_t length, TFormatRow* row);
// Groups LabelsData() into `list`: by category text for kGroupByCategory, else by type text.
void MakeCategories(TFormatCategories& list, UInt8 grouping);
// Rebuilds "Custom" as the last category from the custom-formats file; it is there, perhaps
// empty, also when the file cannot be read, whose error is returned (and why, in *problem).
// Nothing without a catalogue.
OSErr AddCustom(std::string* problem = nullptr);
void DisposeLabelsArray();
// The paper of the catalogue format of that code (GTK's name), read from the resources when the
// catalogue has not been; empty when no catalogue row has that code.
std::string CataloguePaperOf(ConstStr255Param code);

// The format of a row: inches become points, the unit is pixels, the shape a rounded rectangle
// unless the corner radius reaches half the larger side (whole points), then an oval.
TLabel RowToTLabel(const TFormatRow& row);
// A custom format as a row of "Custom".
TFormatRow TLabelToRow(const TLabel& label);
// The size a row shows, width by height: in inches as the catalogue gives them ("2.625 x 1
// in"), a custom format in its own unit ("5.08 x 2.54 cm"); at most three decimals.
std::string RowSizeText(const TFormatRow& row);

// Item ids: the number of categories and of all items; the row of an id (null for a category
// or an id beyond the catalogue), with its category.
SInt32 CountCategories();
SInt32 CountCatalogueItems();
const TFormatRow* FindFormatRow(SInt32 itemID, const TFormatCategory** category = nullptr);
// The format of item `itemID`: false on success, true for a category id, an id beyond the
// catalogue or no catalogue.
bool GetCatalogueTLabel(SInt32 itemID, TLabel* label);

// What editing a catalogue format makes of it: the format of the first row with `code`, named
// code + "_custom", inserted as the first custom format. fnfErr when no row has the code,
// dupFNErr (and *problem says so) when a custom format already has the name, else the custom
// file's error. "Custom" is rebuilt afterwards.
OSErr AddCatalogueCopy(ConstStr255Param code, std::string* problem);
