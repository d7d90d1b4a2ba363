// The program's command numbers, each named once: what its menu items, palette controls and
// dialog ends send along the commander chain. Names follow the menu text of resources/*.r where
// there is one; the framework's own numbers (Save, Undo, Cut ...) are platform/Commands.h's.
// Numbers in a run (tools, zooms, styles ...) are used as first + offset, so the runs stay
// consecutive. "Inert" commands are taken by their commander and do nothing there; "passed on"
// ones get their status from the document and their action from a commander above.
#pragma once
#include "platform/Commands.h"

enum : CommandT {
  // Program and File menus, the application's own.
  kCmdAbout = 1,
  kCmdNew = 2,
  kCmdOpen = 3,
  kCmdFrameworkPageSetup = 8,
  kCmdPrint = 9,
  kCmdShowClipboard = 19,
  kCmdPreferences = 27,  // also "Data-Entry Options…" of the database window

  // Text menu parents: the Font, Size and Style submenus.
  kCmdFontMenu = 250,
  kCmdSizeMenu = 251,
  kCmdStyleMenu = 252,
  kCmdLarger = 301,
  kCmdSmaller = 302,
  kCmdSizeInert = 303,

  // Tool buttons: the first tool's command plus the tool number.
  kCmdFirstTool = 2001,
  kCmdLastTool = 2019,

  // The inspector dialogs' ends: each sends its layout number with the record it applies.
  kCmdEndObjectInfo = 5001,
  kCmdEndCharInfo = 5002,
  kCmdEndInert = 5003,
  kCmdEndParagraphInfo = 5004,
  kCmdEndInsertPages = 5006,
  kCmdEndGoToPage = 5007,
  kCmdEndFillInfo = 5012,
  kCmdEndFrameInfo = 5013,
  kCmdEndLineInfo = 5017,
  kCmdEndGroupInfo = 5019,
  kCmdEndGuideSetup = 5024,
  kCmdEndAlign = 5033,
  kCmdEndDeletePages = 5034,
  kCmdEndGraphicsInfo = 5040,
  kCmdEndTextBoxInfo = 5068,
  kCmdEndRulerUnits = 5070,

  // File menu.
  kCmdImportText = 12902,
  kCmdPictureTool = 12903,
  kCmdExportText = 12904,
  kCmdPageSetup = 12907,
  kCmdClose = 12909,
  kCmdImport = 12910,  // "Import Addresses..."; the database window's "Import…"
  kCmdMergeDatabase = 12911,
  kCmdSplitDatabase = 12912,
  kCmdDatabaseInert = 12913,
  kCmdLabelType = 12914,
  kCmdPrintView = 12915,
  kCmdPrintFromPrintView = 12916,
  kCmdImportAddressBook = 12917,

  // Find, colours, guides; database setup.
  kCmdFindInert = 13001,
  kCmdFindReplace = 13002,
  kCmdFindPassedOn = 13003,
  kCmdColors = 13005,
  kCmdColorsPassedOn = 13006,
  kCmdRulerUnits = 13008,
  kCmdGuideSetup = 13009,
  kCmdGuidesPassedOn = 13010,
  kCmdCategoryNames = 13014,
  kCmdUserFields = 13015,
  kCmdDatabaseSetupInert = 13016,
  kCmdNoAction = 13017,

  // Object menu.
  kCmdFrameProperties = 13101,
  kCmdSelectionInert = 13102,
  kCmdSelectionOrTextInert = 13103,
  kCmdDuplicate = 13104,
  kCmdReplicate = 13105,
  kCmdDeleteFrames = 13106,
  kCmdGroup = 13107,
  kCmdUngroup = 13108,
  kCmdBringToFront = 13109,
  kCmdSendToBack = 13110,
  kCmdSendBackward = 13111,
  kCmdBringForward = 13112,
  kCmdSelectionPassedOn = 13113,
  kCmdAlign = 13114,
  kCmdNotLineInert = 13115,
  kCmdNewBarcode = 13116,
  kCmdNewCounter = 13117,
  kCmdPrintAsBarcode = 13118,
  kCmdNewAddressBlock = 13119,
  kCmdInsertFieldFrame = 13120,
  kCmdInsertFieldPassedOn = 13121,
  kCmdNewMusicTrack = 13122,
  kCmdNewPlaylist = 13123,

  // Text menu.
  kCmdFontInert = 13201,
  kCmdStyleInert = 13202,
  kCmdTextInert = 13203,
  kCmdTabs = 13204,
  kCmdTextPassedOn = 13205,
  kCmdLineSpacing = 13206,
  kCmdCharacter = 13209,
  kCmdParagraph = 13210,
  kCmdParagraphPassedOn = 13212,
  kCmdInsertTextField = 13213,
  kCmdInsertMusicField = 13214,
  kCmdTextOnPath = 13215,
  kCmdFirstLayoutInert = 13301,
  kCmdLastLayoutInert = 13306,

  // View menu and pages.
  kCmdRulers = 13402,
  kCmdGuides = 13404,
  kCmdSnapToGuides = 13405,
  kCmdInsertPages = 13406,
  kCmdDeletePages = 13407,
  kCmdGoToPage = 13408,
  kCmdShowLabel = 13409,
  kCmdMargins = 13410,
  kCmdSpellingInert = 13501,

  // Help menu.
  kCmdHelp = 13601,
  kCmdWebPage = 13602,
  kCmdFeedback = 13603,
  kCmdHelpTopics = 13604,

  // Database window: Record and Find menus.
  kCmdAddRecord = 13801,
  kCmdStoreRecord = 13802,
  kCmdDeleteRecord = 13803,
  kCmdDuplicateRecord = 13804,
  kCmdClearRecord = 13805,
  kCmdViewCategories = 13806,
  kCmdRecordPassedOn = 13807,
  kCmdRecordPassedOn2 = 13808,
  kCmdFind = 13809,
  kCmdFindAllMatching = 13810,
  kCmdSearch = 13811,
  kCmdQuery = 13812,
  kCmdShowAllRecords = 13813,
  kCmdSort = 13814,
  kCmdFastFind = 13815,
  kCmdNewRecord = 13816,
  kCmdDeleteDuplicateRecords = 13817,
  kCmdDeleteAllRecords = 13830,
  kCmdPrintViewHidden = 13901,

  // Edition services, which this system does not offer.
  kCmdSubscribeTo = 20101,
  kCmdSubscriberOptions = 20102,

  // The print view's palette.
  kCmdTogglePreviewPalette = 20203,
  kCmdClosePreviewPalette = 20205,

  // Size submenu.
  kCmdSizePassedOn = 20712,
  kCmdOtherSize = 20715,

  // Alignment submenu: left, center, right, justify (alignment 1 to 4).
  kCmdAlignLeft = 20801,
  kCmdAlignCenter = 20802,
  kCmdAlignRight = 20803,
  kCmdAlignJustify = 20804,

  // Insert Page Number submenu: formats 0 to 4.
  kCmdPageNumberArabic = 21001,
  kCmdPageNumberUpperRoman = 21002,
  kCmdPageNumberLowerRoman = 21003,
  kCmdPageNumberUpperAlpha = 21004,
  kCmdPageNumberLowerAlpha = 21005,

  // Line width submenu: 1, 2, 4, 6, 8 and 12 pt, then Other.
  kCmdFirstLineWidth = 21501,
  kCmdLastLineWidth = 21506,
  kCmdOtherLineWidth = 21508,

  // Line style submenu: styles 1 to 9 (solid ... round dots).
  kCmdFirstLineStyle = 21601,
  kCmdLongDashes = 21607,
  kCmdLastLineStyle = 21609,

  // Zoom submenu: modes 0 to 5 (fit, 25 % ... 200 %), then Other, Zoom In and Zoom Out.
  kCmdFirstZoom = 21701,
  kCmdLastZoom = 21706,
  kCmdOtherZoom = 21708,
  kCmdZoomIn = 21710,
  kCmdZoomOut = 21711,

  // The colour pop-up of the palettes.
  kCmdColor = 21900,

  // The main window's New and Open, by mode.
  kCmdNewDatabase = 23001,
  kCmdNewFormat = 23002,
  kCmdOpenDatabase = 23101,
  kCmdOpenLabel = 23102,

  // Print submenu.
  kCmdPrintWithData = 23201,
  kCmdPrintSample = 23202,
  kCmdPrintWithoutData = 23203,
  kCmdPrintBulkMail = 23204,

  // Line Spacing Steps submenu: single, one and a half, double (steps 2 to 4).
  kCmdSpacingSingle = 23301,
  kCmdSpacingOneAndHalf = 23302,
  kCmdSpacingDouble = 23303,

  // Database window: categories and exchange.
  kCmdSetCategories = 23501,
  kCmdClearCategories = 23502,
  kCmdInvertCategories = 23503,
  kCmdExport = 23801,
  kCmdReport = 23802,
  kCmdBulkMailPresort = 23803,

  // Spelling submenu: paragraph, story, word (kinds 0 to 2).
  kCmdCheckParagraph = 23701,
  kCmdCheckStory = 23702,
  kCmdCheckWord = 23703,

  // Style submenu.
  kCmdPlain = 25201,
  kCmdBold = 25202,
  kCmdItalic = 25203,
  kCmdUnderline = 25204,
  kCmdOutline = 25205,
  kCmdShadow = 25206,
  kCmdCondensed = 25207,
  kCmdExtended = 25208,
  kCmdSmallCaps = 25209,
  kCmdSuperscript = 25210,
  kCmdSubscript = 25211,

  // Palette fields and pop-ups, each with its value as the parameter.
  kCmdFontByName = 30001,
  kCmdSizeValue = 30002,
  kCmdLeading = 30004,
  kCmdTracking = 30005,
  kCmdBorderColor = 30006,
  kCmdBorderPattern = 30007,
  kCmdLineStyle = 30008,
  kCmdPenWidth = 30009,
  kCmdNextRecord = 30014,
  kCmdPreviousRecord = 30015,
  kCmdFirstRecord = 30016,
  kCmdLastRecord = 30017,
  kCmdSearchText = 30023,
  kCmdSortPopup = 30024,
  kCmdFieldSearchText = 30026,
  kCmdFastFindField = 30027,

  // Settings dialogs of a new frame, and the palette's field pop-up.
  kCmdBarcodeSettings = 30116,
  kCmdCounterSettings = 30117,
  kCmdAddressBlockSettings = 30119,
  kCmdInsertDBField = 30120,

  // The print view's previous, next, scale and record-source controls.
  kCmdPreviewPrevious = 50410,
  kCmdPreviewNext = 50411,
  kCmdPreviewScale = 50412,
  kCmdPreviewSource = 50413,
};
