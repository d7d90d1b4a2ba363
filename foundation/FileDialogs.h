// The file dialogs: every file the user picks or names goes through one of these functions,
// which run one chooser of the platform's native dialogs and fill a StandardFileReply. The
// callers decide what the file becomes.
#pragma once
#include <filesystem>

#include "foundation/ExchangeContent.h"
#include "platform/Files.h"
#include "platform/MacTypes.h"
#include "platform/QuickDraw.h"

struct StandardFileReply {
  Boolean sfGood = false;
  Boolean sfReplacing = false;
  OSType sfType = 0;
  FSSpec sfFile;
  SInt16 sfScript = 0;
};

// The kinds DoCustomSaveAsDocument gives; the export formats of DoExportDatabase are
// ExchangeContent.h's.
constexpr OSType kSaveLabelDocument = FourCC("PUBL");
constexpr OSType kSavePostScript = FourCC("TMPL");

// String lists of the extra areas' texts: radios text, vCard, LDIF; radios label document,
// PostScript and the preview check box.
enum : SInt16 { kExportAreaTexts = 12011, kSaveAsAreaTexts = 12000 };

// Whether a file is a database of the program: set by the application at start-up (the
// database's configuration-block test). Without one only the type 'QWDB' counts.
using DatabaseFileTest = bool (*)(const FSSpec& file);
void SetDatabaseFileTest(DatabaseFileTest test);
DatabaseFileTest GetDatabaseFileTest();

OSErr DoOpenDocument(short numTypes, const OSType* types, StandardFileReply* reply);
OSErr DoChooseDocument(ConstStr255Param message, short numTypes, const OSType* types,
                       StandardFileReply* reply, Boolean database);
OSErr DoChooseImportDatabase(ConstStr255Param message, StandardFileReply* reply);
OSErr DoSaveAsDocument(const FSSpec* folder, ConstStr255Param message, ConstStr255Param defaultName,
                       OSType fileType, StandardFileReply* reply);
// *format (kExportText...) is the area's first choice and, when a file was chosen, the last.
OSErr DoExportDatabase(ConstStr255Param message, ConstStr255Param defaultName,
                       StandardFileReply* reply, UInt8* format);
// When a file was chosen: *kind kSaveLabelDocument or kSavePostScript, *preview the check box.
OSErr DoCustomSaveAsDocument(const FSSpec* folder, ConstStr255Param message,
                             ConstStr255Param defaultName, StandardFileReply* reply, OSType* kind,
                             Boolean* preview);
// The image chooser for pictures ("Select an Image for Import").
OSErr DoQTImportDocument(OSType unused, StandardFileReply* reply);

// Writing a label document as PostScript at a place already chosen. The document prints its
// pages into a file through the seam below; the file chosen is replaced only once the new one
// is complete, and a failure is shown in alert 128 and returned.
class Window;
struct OurSaveDialogData {
  Window* window = nullptr;
  Handle pageFormat = nullptr;
};
class PostScriptPrinter {
 public:
  virtual ~PostScriptPrinter() = default;
  virtual OSErr MakePDFDocument(Window* window, Handle pageFormat,
                                const std::filesystem::path& file) = 0;
};
void SetPostScriptPrinter(PostScriptPrinter* printer);  // installed by the label document
OSErr DoSaveAsPostscript(Window* window, const FSSpec* file, Handle pageFormat);
OSErr DoFSRefSave(const OurSaveDialogData& data, const FSSpec* file);

// The choosers' filters.
bool myFilterProc(const std::filesystem::path& file);
bool myDbFilterProc(const std::filesystem::path& file);
bool myFilterProcImportDB(const std::filesystem::path& file);
bool myQTImportFilterProc(const std::filesystem::path& file);
// The content tests of exchange files; a file open for writing or locked fails them.
bool TestVCardFile(const FSSpec& file);
bool TestLDIFFile(const FSSpec& file);

// The previews, drawn in the current port: the open dialog's (the file's first picture
// resource, else its image) and the image chooser's (a PICT file's picture, else as the open
// dialog's). "No Preview Available" when there is no picture.
bool myPreviewProc(const std::filesystem::path& file, const Rect& box);
bool myQTImportPictPreviewProc(const std::filesystem::path& file, const Rect& box);
// Where a picture of the frame's size goes in a preview box: as large as fits, centred across.
Rect FitPictureInRect(const Rect& frame, const Rect& box);

// The extra areas' clicks (items from 1): the chosen format or kind, and the name field's
// extension to match.
void HandleExportMouseDown(class FileDialogArea& area, int item, UInt8* format);
struct SaveAsState {
  UInt8 kind = 1;  // 1 label document, 0 PostScript
  UInt8 preview = 0;
};
void HandleCustomMouseDown(FileDialogArea& area, int item, SaveAsState* state);
// The name cut at its last "." (when it has one) with `extension` appended.
std::string ReplaceExtension(const std::string& name, const std::string& extension);

// Choosing a file to import without a translation service: 0, kNoFileChosenErr (TextImport.h)
// or an error.
OSErr Z_GetTranslationFile(FSSpec* file, OSType sourceType, OSType destinationType);
// Text chosen by the user into a new block of Mac Roman text.
OSErr ImpTextOptDlog(Handle* text);
// 1 when the user chose a picture file, else 0.
short ImpPicOptDlog(FSSpec* file);
