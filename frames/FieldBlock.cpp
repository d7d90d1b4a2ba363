#include "frames/FieldBlock.h"

#include <algorithm>

std::string FieldBlockText(const unsigned char* value) {
  std::string text(reinterpret_cast<const char*>(value + 1), value[0]);
  // A value of 255 characters has no room left for the blank.
  if (!text.empty() && text.size() < 255) text += ' ';
  return text;
}

Point MeasureFieldBlock(const FieldBlockRules& rules, const std::vector<std::string>& texts,
                        const FieldWidth& width, SInt16 lineHeight, Point start) {
  SInt32 height = start.v, widest = start.h, line = 0;
  bool started = false;
  for (size_t i = 0; i < texts.size(); ++i) {
    const bool shown = rules.shown[i] != 0, newLine = rules.newLine[i] != 0;
    if (!shown && rules.closeUp && (!newLine || rules.skipEmpty)) continue;
    const std::string& text = texts[i];
    const bool breaks = shown ? (newLine || i == 0) : (!rules.skipEmpty && (newLine || i == 0));
    if (breaks && (!rules.skipEmpty || !text.empty())) {
      if (started) height += lineHeight;
      started = true;
      widest = std::max(widest, line);
      line = 0;
    }
    if (shown && !text.empty()) started = true;
    if (!rules.closeUp || (shown && !text.empty())) line += width(text);
  }
  widest = std::max(widest, line);
  return Point{SInt16(std::min<SInt32>(height, 32767)), SInt16(std::min<SInt32>(widest, 32767))};
}

void LayOutFieldBlock(const FieldBlockRules& rules, const std::vector<std::string>& texts,
                      const FieldWidth& width, SInt16 lineHeight, SInt16 x0, SInt16 v,
                      const std::function<void(const std::string&, Point)>& draw) {
  SInt32 x = x0, y = v;
  bool started = false;
  const auto breakLine = [&] {
    if (started) y += lineHeight;
    x = x0;
  };
  for (size_t i = 0; i < texts.size(); ++i) {
    const bool shown = rules.shown[i] != 0, newLine = rules.newLine[i] != 0;
    const std::string& text = texts[i];
    const SInt16 w = width(text);
    if (shown) {
      if (!rules.skipEmpty) {
        if (newLine || i == 0) breakLine();
        started = true;
      } else if (!text.empty()) {
        if (newLine) breakLine();
        started = true;
      }
      draw(text, Point{SInt16(y), SInt16(x)});
      x += w;
      continue;
    }
    if (!rules.skipEmpty && newLine && i > 0) {
      y += lineHeight;
      x = x0;
      started = true;
    }
    if (!rules.closeUp) x += w;
  }
}
