// Number types and message numbers shared by the application framework's classes.
#pragma once
#include "platform/Commands.h"
#include "platform/MacTypes.h"

using MessageT = SInt32;  // a numbered or four-character message
using PaneIDT = SInt32;   // a pane id: numbered or four-character
using ClassIDT = UInt32;  // a layout class id
using ResIDT = SInt16;

enum : MessageT {
  msg_Nothing = 0,
  msg_OK = 900,
  msg_Cancel = 901,
  msg_AnyMessage = -1,
  // Messages that attachments see before their host acts.
  msg_Event = 810,         // parameter: EventRecord*
  msg_DrawOrPrint = 811,   // parameter: Rect* (the frame)
  msg_Click = 812,         // parameter: MouseDownEvent*
  msg_AdjustCursor = 813,  // parameter: EventRecord*
  msg_KeyPress = 814,      // parameter: EventRecord*
  msg_PostAction = 815,    // parameter: Action*
  msg_CommandStatus = 816,  // parameter: SCommandStatus*
};

// A command-status query as attachments see it: the command and where its answer goes.
struct SCommandStatus {
  SInt32 command = 0;
  Boolean* enabled = nullptr;
  Boolean* usesMark = nullptr;
  UInt16* mark = nullptr;
  StringPtr name = nullptr;
};

enum : PaneIDT { PaneIDT_Undefined = -1, PaneIDT_Unspecified = -2 };
