// The go-to-page record: what the go-to-page dialog and the page arrows send to the document
// with command 5007.
#pragma once
#include "framework/CommandNumbers.h"
#include "platform/MacTypes.h"

struct TGotoPage {
  SInt32 page = 0;
};

constexpr CommandT kGotoPageCommand = kCmdEndGoToPage;
constexpr CommandT kGotoPageDialogCommand = kCmdGoToPage;
