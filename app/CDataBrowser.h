// The main window's source browser ('Vi20'): one list of the sources a label can draw on (the
// databases, the return address, the playlists) or of the label formats it can start from.
// The label formats are the catalogue's categories, opened to list their rows; every item keeps
// one id (categories 1 to C, then each category's rows in turn). After a click in the list it
// broadcasts its value message with the selected item's id: -1 for several, nothing when the
// same single item is clicked again.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "foundation/TLabel.h"
#include "framework/Broadcaster.h"
#include "framework/DataBrowser.h"
#include "platform/Files.h"

// What the browser shows: one column of a kind, titled (the label formats add their sizes and
// descriptions), with the names of its items (none for a
// kind without a list); label formats come from the catalogue instead.
struct TBorwserData {
  DataBrowserPropertyID kind = 0;
  bool disclosure = false;
  std::string title;                             // Mac Roman
  std::optional<std::vector<std::string>> names;  // Mac Roman, at most 63 characters each
};

class CDataBrowser : public DataBrowser, public Broadcaster {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDataBrowser;
  static constexpr DataBrowserPropertyID kDatabases = FourCC("dtbs");
  static constexpr DataBrowserPropertyID kReturnAddress = FourCC("rtAd");
  static constexpr DataBrowserPropertyID kPlaylists = FourCC("plst");
  static constexpr DataBrowserPropertyID kLabelFormats = FourCC("lbft");
  static constexpr DataBrowserPropertyID kMyLabels = FourCC("mlbs");
  // The label formats' further columns: a format's size and its catalogue description.
  static constexpr DataBrowserPropertyID kFormatSize = FourCC("lbsz");
  static constexpr DataBrowserPropertyID kFormatDescription = FourCC("lbds");
  static constexpr SInt32 kSeveralItems = -1;
  // Broadcast on a double click on a label format (parameter: its item id).
  static constexpr MessageT msg_FormatOpened = FourCC("FmtO");
  // Broadcast once the open database's files took a new name (parameter: its item id now).
  static constexpr MessageT msg_DatabaseRenamed = FourCC("DbRn");
  // The text of the databases' last item, which stands for the system's address book.
  static constexpr const char* kAddressBook = "Address Book";

  explicit CDataBrowser(LayoutStream& stream);  // the pane group, then the value message

  MessageT GetValueMessage() const { return valueMessage_; }

  // Shows another description: single selection except for the databases, the list emptied,
  // the column rebuilt and the top-level items 1 to n added; the last item becomes 0.
  void SetBrowserData(TBorwserData data);
  DataBrowserPropertyID GetProperty() const { return data_.kind; }
  // Categories for the label formats, else the names.
  SInt32 GetCount() const;
  // The text of an item; false when there is nothing to describe.
  bool GetItemDescriptor(DataBrowserItemID id, std::string* text) const;
  // The format of a catalogue row; true (failure) for a category, an id beyond the catalogue
  // or no catalogue.
  bool GetTLabel(DataBrowserItemID id, TLabel* label) const;
  // Assigns or removes the item's selection and remembers it as the last item (0 after a
  // removal); nothing for id 0.
  void SelectItem(DataBrowserItemID id, DataBrowserSetOption option);
  // Label formats: opens every category holding a row of that code and selects the row, the
  // last match staying selected; its id, or -1. Other kinds: selects the first item of that
  // name and returns -1.
  SInt32 SelectItemByName(const std::string& name);
  // True when the first selected item lies in the category "Custom".
  bool IsCustom() const;
  // Removes the last item and deletes the custom format of its name from the custom-formats
  // file, when one has that name; the file's error, else 0.
  OSErr DeleteCustomSelectedItem();
  DataBrowserItemID GetLastItem() const { return lastItem_; }
  void SetLastItem(DataBrowserItemID id) { lastItem_ = id; }
  // True for a category of the label formats.
  bool IsCategory(DataBrowserItemID id) const;
  // Moves the selection one row up (step -1) or down (1) from its first or last item, not
  // extending it, and shows the row; the item now selected, 0 for an empty list.
  DataBrowserItemID MoveAnchor(SInt32 step);

 protected:
  void ClickSelf(const MouseDownEvent& event) override;

 private:
  void ConfigureDataBrowser();
  // A double click: a category opens or closes; a format is broadcast as opened; a database
  // is renamed.
  void DoubleClicked(DataBrowserItemID id);
  // Asks the new name of a database's files; the open database's files take it, and the list
  // is filled again with the renamed database selected.
  void RenameDatabase(DataBrowserItemID id);
  bool ItemText(DataBrowserItemID id, std::string* text) const {
    return ItemText(id, data_.kind, text);
  }
  // The text of an item in a column; a category has none beside its name.
  bool ItemText(DataBrowserItemID id, DataBrowserPropertyID property, std::string* text) const;
  // A label-format column after the codes, wide enough for its widest text.
  void AddFormatColumn(DataBrowserPropertyID property, const std::string& title);
  void OpenCategory(DataBrowserItemID category);
  // The selected row shown and scrolled back to the left edge.
  void ShowSelected(DataBrowserItemID id);

  MessageT valueMessage_;
  TBorwserData data_;
  DataBrowserItemID lastItem_ = kDataBrowserNoItem;
};

// The description of a kind. Source view (mode 1): kind 1 the databases, then the address book;
// kind 2 the return address; kind 3 the music library's playlists (none without a library).
// Label view (mode 0): kind 3 the saved labels of "My Labels"; any other kind the label
// formats, the catalogue built for that grouping when there is none yet.
TBorwserData InitDataBrowser(UInt8 mode, UInt8 kind);

// The records files of the application folder's "Databases" folder and the label documents and
// templates of its "My Labels" folder, in listing order; invisible files are left out. A
// missing folder is created and lists nothing.
std::vector<FSSpec> GetDatabases();
std::vector<FSSpec> GetMyLabels();
