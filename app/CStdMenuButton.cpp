/*
 * Keeps the grouping button's title in step with its menu value; construction starts at the
 * by-category grouping with broadcasting stopped, so that listeners get no message for it.
 */
#include "app/CStdMenuButton.h"

#include "platform/MacRoman.h"

CStdMenuButton::CStdMenuButton(LayoutStream& stream) : StdPopupMenu(stream) {
  StopBroadcasting();
  StdPopupMenu::SetValue(kByCategory);
  StartBroadcasting();
  ShowTitle(kByCategory);
}

void CStdMenuButton::SetValue(SInt32 value) {
  if (value == GetValue()) return;
  StdPopupMenu::SetValue(value);
  ShowTitle(GetValue());
}

void CStdMenuButton::ShowTitle(SInt32 value) {
  static const char* const kTitles[] = {"Formats by Category", "Formats by Type", "My Labels"};
  if (value < kByCategory || value > kMyLabels) return;
  Str255 title;
  StdToP(kTitles[value - 1], title);
  SetDescriptor(title);
}
