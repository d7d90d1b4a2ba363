// An open stream file for the list tests, and a list that writes itself to a document
// stream the way the document's lists do: every item's data, then the entry array.
#pragma once
#include <filesystem>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "document/CListMng.h"
#include "platform/Files.h"
#include "platform/Memory.h"

class StreamFile {
 public:
  explicit StreamFile(const std::filesystem::path& path) : path_(path) {
    FSSpec spec;
    FSMakeFSSpecFromPath(path, &spec);
    FSpCreate(&spec, FourCC("TEST"), FourCC("TEST"), 0);
    EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &refNum_), noErr);
  }
  ~StreamFile() { FSClose(refNum_); }
  StreamFile(const StreamFile&) = delete;
  StreamFile& operator=(const StreamFile&) = delete;
  SInt16 refNum() const { return refNum_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  SInt16 refNum_ = 0;
};

class StreamedList : public CListMng {
 public:
  using CListMng::CListMng;

  // Returns the offset and size of the entry array in the stream.
  std::pair<SInt32, SInt32> WriteAll(SInt16 refNum) {
    std::vector<std::pair<SInt32, SInt32>> swapPlaces;
    for (SInt32 i = 0; i < itsCount; ++i) {
      MakeCurrent(i);
      EXPECT_EQ(LoadData(UInt8(0)), 0);
      swapPlaces.emplace_back(itsCurrent.offset, itsCurrent.size);
      itsCurrent.size = GetHandleSize(itsCurrent.data);
      {
        EntryInWork work(this, &itsCurrent);
        EXPECT_EQ(WriteData(refNum), 0);
      }
      SetItem(i, itsCurrent);
    }
    TMem array;
    array.data = itsArrayH;
    array.size = itsCount * itsItemSize;
    SetCurrentTM(array);
    EXPECT_EQ(Write(refNum, -1), 0);
    for (SInt32 i = 0; i < itsCount; ++i) {
      GetItem(i, itsCurrent);
      itsCurrent.offset = swapPlaces[size_t(i)].first;
      itsCurrent.size = swapPlaces[size_t(i)].second;
      SetItem(i, itsCurrent);
    }
    EXPECT_EQ(UnloadAllData(0), 0);
    return {GetSaved().offset, GetSaved().size};
  }
};
