#include "frames/CFiTunesList.h"

#include <algorithm>

#include "database/MusicTrackSource.h"
#include "document/DocumentDialogs.h"
#include "foundation/FileUtils.h"
#include "frames/FrameKinds.h"
#include "platform/BigEndian.h"

namespace {

constexpr UInt8 kListPinnedToPage = 8;
constexpr SInt32 kListTailSize = CFiTunesList::kRecordSize + 2;

}  // namespace

CFiTunesList::CFiTunesList() {
  itsFrameInfo.font = 21;
  itsFrameInfo.size = 9;
  itsFrameInfo.face = 0;
}

SInt16 CFiTunesList::GetFrameType() { return kFrameiTunesList; }

void CFiTunesList::SetListRecord(const UInt8* record) { std::copy_n(record, kRecordSize, itsList); }

void CFiTunesList::UpdateList(UInt8 resize) {
  if (!itsDocument || itsDocument->LoadStory(itsPlace.textNumber, kListPinnedToPage) != 0) return;
  if (resize) InvalidText(1);
  itsDocument->MakeITunesListFrame(*this, itsList, resize);
}

// ---- Setters that rebuild the list ---------------------------------------------------------

void CFiTunesList::SetColor(SInt16 value, UInt8 part) {
  CFText::SetColor(value, part);
  if (part == 0) UpdateList(0);
}

void CFiTunesList::SetShade(SInt16 value, UInt8 part) {
  CFText::SetShade(value, part);
  if (part == 0) UpdateList(1);
}

void CFiTunesList::SetFont(SInt16 font) {
  CFText::SetFont(font);
  UpdateList(1);
}

void CFiTunesList::SetSize(SInt16 size) {
  CFText::SetSize(size);
  UpdateList(1);
}

void CFiTunesList::SetFontStyle(SInt16 face, UInt8 plain) {
  CFText::SetFontStyle(face, plain);
  UpdateList(1);
}

void CFiTunesList::SetAligment(SInt16 alignment) {
  itsAlignment = alignment;
  UpdateList(0);
}

// ---- The playlist dialog and copies ----------------------------------------------------------

SInt32 CFiTunesList::FrameDialog(void*) {
  MusicTrackSource* browser = GetMusicTrackSource();
  MusicDialogHost* host = itsDocument ? itsDocument->GetMusicDialogHost() : nullptr;
  if (!browser || !browser->IsShown() || !host) return 0;
  const MessageT result = DocumentDialogs::DialogiTunesPlayList(host, itsList);
  if (result != msg_OK) return result;
  UpdateList(1);
  ScaleFRI(1);
  Invalid(1, 0);
  return result;
}

short CFiTunesList::CopyFrame(CFUndef* other) {
  if (auto* to = dynamic_cast<CFiTunesList*>(other)) {
    to->SetListRecord(itsList);
    to->itsAlignment = itsAlignment;
  }
  return CFText::CopyFrame(other);
}

// ---- Stored record ---------------------------------------------------------------------------

SInt32 CFiTunesList::GetSize() { return CFText::GetSize() + kListTailSize; }

short CFiTunesList::Write(SInt16 refNum, SInt32 position) {
  const short err = CFText::Write(refNum, position);
  if (err != noErr) return err;
  std::vector<uint8_t> tail(itsList, itsList + kRecordSize);
  be::Writer(tail).S16(itsAlignment);
  return WriteSome(refNum, tail.data(), kListTailSize);
}

short CFiTunesList::Read(SInt16 refNum, SInt32 position) {
  uint8_t tail[kListTailSize];
  const short err = ReadRecordWithTail(refNum, position, tail);
  if (err != noErr) return err;
  SetListRecord(tail);
  itsAlignment = be::GetS16(tail + kRecordSize);
  return noErr;
}
