#include "foundation/AppCursors.h"

#include <iterator>

#include "framework/Periodical.h"
#include "platform/Clock.h"
#include "platform/Resources.h"

CursHandle gFrameArrowCurs, gFrameInsideCurs, gFrameFingerCurs, gFrameMoveCurs, gFrameCursLock,
    gFrameResizeCurs, gTextCurs, gTextCurs1, gZoomCurs, gZoomCurs1, gGrafCurs, gGuideVertCursor,
    gGuideHorizCursor, gLinkCurs, gLinkCurs1, gUnLinkCurs, gCounterCurs, gBarcodeCurs, gEqualCurs,
    gEqualCurs1, gRotateCurs, gPictCurs, gQuickAddressCurs, gViewCurs, gFieldCurs, gQuickITunesCurs;

namespace {

const struct {
  CursHandle* global;
  SInt16 id;
} kToolCursors[] = {
    {&gFrameArrowCurs, 201},   {&gFrameInsideCurs, 202},  {&gFrameFingerCurs, 203},
    {&gFrameMoveCurs, 204},    {&gFrameCursLock, 205},    {&gFrameResizeCurs, 206},
    {&gTextCurs, 207},         {&gTextCurs1, 208},        {&gZoomCurs, 212},
    {&gZoomCurs1, 213},        {&gGrafCurs, 215},         {&gGuideVertCursor, 277},
    {&gGuideHorizCursor, 278}, {&gLinkCurs, 220},         {&gLinkCurs1, 221},
    {&gUnLinkCurs, 222},       {&gCounterCurs, 223},      {&gBarcodeCurs, 224},
    {&gEqualCurs, 225},        {&gEqualCurs1, 226},       {&gRotateCurs, 227},
    {&gPictCurs, 228},         {&gQuickAddressCurs, 229}, {&gViewCurs, 230},
    {&gFieldCurs, 231},        {&gQuickITunesCurs, 232},
};

SInt16 gBaseSpinCurs = 0;
SInt16 gNumSpinCurs = 0;
CursHandle gSpinCursors[kSpinCursorCount] = {};
bool gCursInited = false;
bool gCursInstalled = false;
// Gives the spinning cursor its turns from the main loop.
class SpinRepeater : public Periodical {
 public:
  // The loop sets the cursor at the start of each turn; the frame shown is set again after it.
  void SpendTime(const EventRecord&) override {
    if (TickCount() - primedAt >= kSpinTicks) {
      SpinTask();
    } else if (shown >= 0) {
      SetCursor(*gSpinCursors[shown]);
    }
  }
  UInt32 primedAt = 0;
  SInt16 shown = -1;
  SInt16 direction = 1;
  SInt16 frame = 0;
};

// Made once and never destroyed: the repeaters' list may be gone before static objects are.
SpinRepeater& CursTask() {
  static SpinRepeater* task = new SpinRepeater;
  return *task;
}

}  // namespace

void InitCurs() {
  for (const auto& c : kToolCursors) *c.global = GetCursor(c.id);
  CursorInit(kSpinCursorBase, kSpinCursorCount);
}

OSErr CursorInit(SInt16 firstID, SInt16 count) { return SpinInit(firstID, count); }

OSErr SpinInit(SInt16 firstID, SInt16 count) {
  if (gCursInited) return noErr;
  if (count < 1 || count > SInt16(std::size(gSpinCursors))) return paramErr;
  for (SInt16 i = 0; i < count; ++i) {
    gSpinCursors[i] = GetCursor(SInt16(firstID + i));
    if (!gSpinCursors[i]) return ResError() != noErr ? ResError() : OSErr(resNotFound);
  }
  gBaseSpinCurs = firstID;
  gNumSpinCurs = count;
  gCursInited = true;
  return noErr;
}

OSErr SpinStart(SInt16 direction) {
  if (!gCursInited) return paramErr;
  if (gCursInstalled) return noErr;
  CursTask().direction = direction >= 0 ? 1 : -1;
  CursTask().primedAt = TickCount();
  CursTask().shown = -1;
  CursTask().StartRepeating();
  gCursInstalled = true;
  return noErr;
}

void SpinTask() {
  SpinRepeater& task = CursTask();
  SetCursor(*gSpinCursors[task.frame]);
  task.shown = task.frame;
  task.frame = SInt16((task.frame + task.direction + gNumSpinCurs) % gNumSpinCurs);
  task.primedAt = TickCount();
}

void SpinStop() {
  if (gCursInstalled) CursTask().StopRepeating();
  InitCursor();
  gCursInstalled = false;
}

bool SpinIsRunning() { return gCursInstalled; }

SInt16 SpinCurrentFrame() { return CursTask().frame; }
