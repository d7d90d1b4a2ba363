// The general panel of the preferences dialog (layout 6201): a copy of the document defaults
// edited by its controls, applied to the document on OK, or written to the preferences file
// as the defaults of new documents by its defaults button.
#pragma once
#include "document/TPref.h"
#include "framework/Broadcaster.h"
#include "framework/View.h"

class CTesseDoc;

class CDPrefView : public View, public Listener {
 public:
  static constexpr ClassIDT class_ID = LayoutClassID::CDPrefView;
  enum : PaneIDT {
    kScrollStep = 3,
    kAutosaveBox = 6,
    kAutosaveMinutes = 7,
    kAutosaveCaption = 8,
    kMinutesCaption = 9,
    kQuotesBox = 16,
    kHorizontalUnit = 17,
    kVerticalUnit = 18,
    kSmallCaps = 19,
    kSuperscript = 22,  // offset 6 of the record
    kSubscript = 25,    // offset 8
    kJustifyLast = 28,
    kRaggedLast = 29,
    kBreakWords = 30,
    kHyphenate = 31,
    kEmbedPictures = 32,
    kRulerColor = 41,
    kGuidesBehind = 60,
    kAreaWidth = 62,
    kAreaHeight = 65,
    kQuotesValue = 70,
    kZoomPerPage = 71,
    kTabInterval = 73,
  };
  static constexpr ResIDT kRulerColorIcon = 6241;

  explicit CDPrefView(LayoutStream& stream);

  void SetDocument(CTesseDoc* document) { document_ = document; }
  void SetDData(const TPref& record);
  void SetInternalStructure();
  const TPref& GetRecord() const { return record_; }
  // Applies the panel to the document (see the .cpp for the order).
  void GetData();
  void SetRulerColor(const RGBColor& color);
  void EnableDisableCapt(bool on);
  void ListenToMessage(MessageT message, void* param) override;

 protected:
  void FinishCreateSelf() override;

 private:
  void SetNumber(PaneIDT id, SInt32 value);
  SInt16 NumberOf(PaneIDT id);
  bool IsOn(PaneIDT id);
  void SetOn(PaneIDT id, bool on);
  void ChooseRulerColor();
  // The defaults button: the record and the document's page state into the preferences file.
  void WriteDefaults();

  TPref record_;
  CTesseDoc* document_ = nullptr;
};

// The error alert of a failed write of the preferences file, with its name.
void ReportPrefsWriteError(OSErr err);
