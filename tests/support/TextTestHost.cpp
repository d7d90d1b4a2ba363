#include "support/TextTestHost.h"

#include <cstring>

#include "platform/MacRoman.h"
#include "platform/Memory.h"

SInt32 TestTextDoc::GetIndexPageFromRect(const Rect&, UInt8& outPlace) {
  outPlace = place;
  return pageIndex;
}

bool TestTrackSource::GetTrackInfo(short fieldID, unsigned char* out) {
  const bool field = fieldID >= 200 && fieldID <= 203;
  StdToP(field ? values[size_t(fieldID - 200)] : "", out);
  return true;
}

TextTestHost::TextTestHost(const Rect& frameRect) : frame(frameRect), story_(&swap_) {
  swap_.CreateTFile(reinterpret_cast<const unsigned char*>("\x05story"));
  story_.SetDocument(&doc);
  story_.SetFrameInWork(&frame);
  NewStory();
}

TextTestHost::~TextTestHost() { DropStory(); }

void TextTestHost::DropStory() {
  story_.DeleteAllData();
  story_.DisposeList();
  if (entries_) DisposeHandle(entries_);
  entries_ = nullptr;
}

void TextTestHost::Bind(Handle entries) {
  entries_ = entries;
  story_.InitList(entries_, kTMemSize);
  TMem block;
  block.number = ++blockNumber_;
  block.data = entries_;
  story_.SetInitListTM(block);
}

void TextTestHost::NewStory() {
  DropStory();
  Bind(NewHandle(0));
  story_.AddData(0);
}

short TextTestHost::ReadStory(const std::vector<uint8_t>& file, SInt32 offset, SInt32 count) {
  DropStory();
  Bind(NewHandle(0));
  swap_.ClearSwap(3);
  const SInt32 size = SInt32(file.size());
  if (size > 0 && swap_.SaveData(0, size, file.data()) != 0) return CStoreMng::kSwapWriteFailed;
  if (offset < 0 || count <= 0 || int64_t(offset) + int64_t(count) * kTMemSize > size)
    return CLTxtMng::kDamagedParagraph;
  Handle entries = NewHandle(count * kTMemSize);
  std::memcpy(*entries, file.data() + offset, size_t(count) * kTMemSize);
  const short checked = CLTxtMng::CheckStoredEntries(entries, swap_.GetSizeSwap());
  if (checked != 0) {
    DisposeHandle(entries);
    return checked;
  }
  DropStory();
  Bind(entries);
  return story_.CheckParagraphs();
}

std::string TextTestHost::ParagText(SInt32 index) {
  if (story_.LoadParag(index)) return "";
  const uint8_t* block = story_.GetParagBlock();
  return std::string(reinterpret_cast<const char*>(block) + story_.GetCharOffset(),
                     story_.GetCharCount());
}

std::vector<std::string> TextTestHost::Texts() {
  std::vector<std::string> texts;
  for (SInt32 i = 0; i < story_.GetCount(); ++i) texts.push_back(ParagText(i));
  return texts;
}
