/*
 * Writes a frame as one line of key=value words by joining the common keys of FrameKeysLine, the
 * keys found by casting the frame to its kind's class, and, for a text frame, its story. The story
 * is read through the document's one text manager, which the text tool also uses. So the working
 * paragraph and caret are noted before the story is walked, and the tool's binding is restored
 * before the caret paragraph's indents and tabs are read. A frame that is no text frame, or whose
 * story does not load, gets no story keys.
 */
#include "support/FrameDumpLine.h"

#include <sstream>

#include "document/CTesseDoc.h"
#include "frames/CFBarCode.h"
#include "frames/CFBezier.h"
#include "frames/CFCounter.h"
#include "frames/CFPict.h"
#include "frames/CFQuickAddress.h"
#include "frames/CFText.h"
#include "frames/CFiTunesList.h"
#include "frames/FrameKinds.h"
#include "platform/MacRoman.h"
#include "support/FrameDescription.h"
#include "support/PageDescription.h"
#include "text/CLTxtMng.h"
#include "tools/CTextTool.h"

namespace testsupport {

namespace {

// The text is a Pascal string: byte 0 holds the length and the characters follow, so the length is
// passed on and no closing zero is looked for.
std::string Quoted(const unsigned char* text) {
  return QuotedValue(std::string(reinterpret_cast<const char*>(text + 1), text[0]));
}

// The settings of the barcode family: the barcode record, the counter's numbering and the
// address block's flags (qa= as the frame descriptions take it).
std::string BarcodeFamilyKeys(CFUndef& frame) {
  // The three casts are tried independently, so a frame that passes more than one gets the keys of
  // both, and a frame that passes none adds an empty string.
  std::ostringstream keys;
  if (auto* barcode = dynamic_cast<CFBarCode*>(&frame)) {
    const TBarInfo& b = barcode->GetBarInfo();
    keys << " sym=" << b.symbology << " data=" << Quoted(b.data) << " narrow=" << b.narrowWidth
         << " wide=" << b.spaceWidth << " gap=" << b.charGap << " barheight=" << b.barHeight
         << " barangle=" << b.angle << " opts=" << int(b.showText) << ","
         << int(b.outerLeadingDigit) << "," << int(b.outerCheckDigit) << ","
         << int(b.showStartStop) << "," << int(b.checkChar) << "," << int(b.bearerBars) << ","
         << int(b.rebuild) << "," << int(b.isbnPrefix);
  }
  if (auto* counter = dynamic_cast<CFCounter*>(&frame)) {
    const TCounter& c = counter->GetCounter();
    keys << " prefix=" << Quoted(c.prefix) << " suffix=" << Quoted(c.suffix)
         << " start=" << c.start << " step=" << c.step << " repeat=" << c.repeat
         << " pad=" << c.padding << " padwidth=" << c.width << " index=" << c.index
         << " left=" << c.countdown;
  }
  if (auto* block = dynamic_cast<CFQuickAddress*>(&frame)) {
    const TQuickAddress& q = block->GetQuickAddress();
    keys << " qa=" << int(q.closeUp) << "," << int(q.skipEmpty) << ",";
    // The flags of a group run together without commas, and int() prints a UInt8 as a number where
    // the stream would otherwise write a character.
    for (UInt8 shown : q.shown) keys << int(shown);
    keys << ",";
    for (UInt8 newLine : q.newLine) keys << int(newLine);
    keys << "," << int(q.postal);
  }
  return keys.str();
}

// The curve's points as the page draws it unturned, from the page's top-left.
std::string CurvePoints(CFBezier& curve, const Rect& slot) {
  FrameInfo info;
  curve.GetFrameInfo(info);
  // A stored point becomes a page position by adding the curve's offset and the frame's origin and
  // taking off the slot's corner: 5 with offset 2, origin 100 and slot 36 gives 71.
  const Point offset = curve.GetBezierOffset();
  std::vector<std::string> numbers;
  TBezierComplex** points = curve.GetTBezier();
  for (SInt16 i = 0; i < GetTBezierCount(points); ++i) {
    const TPsCurve s = GetTBezierSegment(points, i);
    // Four points a segment, h before v, so two segments give 16 numbers; a description's curve=
    // is read in the same order.
    for (const TdPoint& p : {s.start, s.control1, s.control2, s.end}) {
      std::ostringstream h, v;
      h << p.h + offset.h + info.geometry.origin.h - slot.left;
      v << p.v + offset.v + info.geometry.origin.v - slot.top;
      numbers.push_back(h.str());
      numbers.push_back(v.str());
    }
  }
  return CommaJoined(numbers);
}

// What a frame kind adds to its line.
std::string KindValues(CFUndef& frame, const Rect& slot) {
  std::ostringstream values;
  // The cast reaches GetTextString, and the kind test keeps text= to counters, as other barcode
  // frames pass the cast too.
  if (auto* counter = dynamic_cast<CFBarCode*>(&frame); counter && frame.GetFrameType() == kFrameCounter) {
    UInt8 text[256] = {0};
    counter->GetTextString(text);
    values << " text=" << Quoted(text);
  }
  if (auto* curve = dynamic_cast<CFBezier*>(&frame))
    values << " curve=" << CurvePoints(*curve, slot);
  if (auto* list = dynamic_cast<CFiTunesList*>(&frame)) {
    std::string columns;
    // Any byte other than zero is written as 1, so the record's bytes come out as flags.
    for (short i = 0; i < CFiTunesList::kRecordSize; ++i)
      columns += list->GetListRecord()[i] ? '1' : '0';
    values << " cols=" << columns;
  }
  return values.str();
}

// The common keys, then what each kind adds.
std::string FrameLine(CFUndef& frame, const Rect& slot) {
  const FramePlacement& place = frame.GetPlace();
  std::ostringstream line;
  // Point takes v before h, hence top before left.
  line << testsupport::FrameKeysLine(frame, Point{slot.top, slot.left});
  if (frame.GetFrameType() == kFrameText)
    line << " inset=" << place.textMargin << " exempt=" << int(place.ignoreWrap);
  if (auto* picture = dynamic_cast<CFPict*>(&frame)) {
    const PictureBlock& p = picture->GetPictureBlock();
    line << " pan=" << p.pan.h << "," << p.pan.v << " rot=" << p.angle << " scale=" << p.scaleH
         << "," << p.scaleV << " fit=" << int(p.fit) << " show=" << int(p.show)
         << " print=" << int(p.print);
  }
  line << BarcodeFamilyKeys(frame) << KindValues(frame, slot);
  return line.str();
}

// For the frame the text tool edits, the paragraph at its caret: " indents=FIRST,LEFT,RIGHT
// tabs=POS:KIND:FILL,..." (points; the stops in use, the kind's low three bits, the fill code).
std::string CaretParagraphFields(CTesseDoc& doc, CFUndef& frame) {
  auto* tool = dynamic_cast<CTextTool*>(doc.GetTool(kTextTool));
  // Indents and tabs belong to the caret's paragraph, so they are given just for the frame the
  // tool is editing.
  if (!tool || tool->GetFrame() != &frame) return "";
  // Must come before the reads below: the manager's current paragraph has to be the tool's, not
  // the one a walk through a story left behind.
  tool->RestoreSTextFrame();
  CLTxtMng& story = doc.GetTextBlocks()->GetLTxtMng();
  TParagraph parag;
  story.SetParStruct(parag, 0);
  TTabSheet tabs;
  story.SetTabs(tabs);
  std::vector<std::string> stops;
  // A stop with a negative position is unused and left out. One at 72 with kind 9 and fill 46
  // gives "72:1:46", since 9 & 7 is 1.
  for (const TTabStop& stop : tabs.stops)
    if (stop.position >= 0)
      stops.push_back(std::to_string(stop.position) + ":" + std::to_string(stop.kind & 7) + ":" +
                      std::to_string(stop.fill));
  std::ostringstream line;
  line << " indents=" << parag.firstIndent << "," << parag.leftIndent << "," << parag.rightIndent
       << " tabs=" << (tabs.tabsSet ? CommaJoined(stops) : std::string());
  return line.str();
}

// A text frame's story (UTF-8, a carriage return as \r), its style runs
// (START:LEN:FONT:SIZE:FACE, -1 for what a run leaves to the sheet), its selection or caret as
// story offsets, and its auto-grow byte. The text tool's binding is put back afterwards.
std::string TextFields(CFUndef& frame) {
  auto* text = dynamic_cast<CFText*>(&frame);
  CTesseDoc* document = frame.GetDocument() ? frame.GetDocument()->GetTesseDoc() : nullptr;
  if (!text || !document) return "";
  CTesseDoc& doc = *document;
  if ( doc.LoadStory(frame.GetPlace().textNumber, 0) != 0) return "";
  CLTxtMng& story = doc.GetTextBlocks()->GetLTxtMng();
  // Noted before the loop, because LoadParag moves the working position that serves as the caret
  // when nothing is selected.
  const SInt32 keptParag = story.GetCurrParag();
  const UInt16 keptChar = story.GetCurrCharPos();
  std::string chars;
  std::vector<std::string> runs;
  std::vector<SInt32> starts;
  // starts[p] becomes the story offset of paragraph p. Paragraphs "AB" and "C", with their
  // carriage returns, start at 0 and 3.
  for (SInt32 p = 0; p < story.GetCount(); ++p) {
    if (story.LoadParag(p)) break;
    starts.push_back(SInt32(chars.size()));
    const uint8_t* block = story.GetParagBlock() + story.GetCharOffset();
    chars.append(reinterpret_cast<const char*>(block), story.GetCharCount());
    for (const AddStruct& run : story.GetRuns()) {
      const auto value = [&](UInt16 bit) { return run.Has(bit) ? run.Get(bit) : -1; };
      // A run's bounds count from its own paragraph, so the paragraph's start is added: a run from
      // 1 to 3 in a paragraph starting at 3 is written 4:2.
      runs.push_back(std::to_string(starts.back() + run.first) + ":" +
                     std::to_string(run.end - run.first) + ":" + std::to_string(value(kRunFont)) +
                     ":" + std::to_string(value(kRunSize)) + ":" +
                     std::to_string(value(kRunFace)));
    }
  }
  if (!chars.empty()) chars.pop_back();  // the story's last carriage return
  // Turns paragraph and position into a story offset: with starts 0 and 3, paragraph 1 position 2
  // is 5. A paragraph that was not walked gives 0.
  const auto offset = [&](const TLayPos& pos) {
    return pos.parag >= 0 && size_t(pos.parag) < starts.size() ? starts[size_t(pos.parag)] + pos.pos
                                                              : 0;
  };
  const TextFrameData& data = text->GetTextData();
  TLayPos from = data.selStart, to = data.selEnd;
  // Without a selection both ends are the kept caret, so sel= holds the same offset twice, which
  // the page description reads back as a caret.
  if (!data.selectText) from = to = TLayPos{keptParag, keptChar};
  std::ostringstream line;
  line << " text=" << QuotedValue(chars) << " runs=" << CommaJoined(runs) << " sel=" << offset(from) << ","
       << offset(to) << " grow=" << int(text->GrowsWithText());
  // Loading this frame's story may have taken the manager away from the edited frame, so the tool
  // binds it again, if it has a frame.
  if (auto* tool = dynamic_cast<CTextTool*>(doc.GetTool(kTextTool)); tool && tool->GetFrame())
    tool->RestoreSTextFrame();
  line << CaretParagraphFields(doc, frame);
  return line.str();
}

}  // namespace

// The comma depends on the text so far being non-empty, so an empty list gives an empty string and
// there is no trailing comma.
std::string CommaJoined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

std::string DumpedFrameLine(CFUndef& frame, const Rect& slot) {
  return FrameLine(frame, slot) + TextFields(frame);
}

}  // namespace testsupport
