// Importing the desktop's text files into a label's text. Linux has no service that translates
// foreign files, so the import reads plain text in the encodings the desktop writes and turns it
// into the program's Mac Roman with carriage returns.
#pragma once
#include <string>
#include <string_view>

#include "platform/Files.h"
#include "platform/MacTypes.h"

enum : OSErr {
  kNoTranslationErr = -5555,  // no translation service
  kNoFileChosenErr = -5556,   // the user chose no file
};

// Whether the translation service is present: never here (kNoTranslationErr).
OSErr Z_IsMacLinkPresent();

// Whether bytes read from a file are plain text: they open with a UTF-8 or UTF-16 mark, or hold
// no control characters but tab, line feed, form feed and carriage return.
bool IsPlainTextContent(std::string_view bytes);
// Mac Roman from a text file's bytes: UTF-8 with or without its mark, UTF-16 with its mark,
// else Mac Roman when the lines end in CR alone (a classic Mac's text), else Latin-1;
// characters Mac Roman lacks become "?", and LF and CR LF become CR.
std::string DesktopTextToMacRoman(std::string_view bytes);

// Reads a text file (type 'TEXT', or plain text by content) into a new block of Mac Roman text
// owned by the caller. 1 for a file that is not text, else 0 or the file error; *text is null
// unless the result is 0.
OSErr ImpDropText(const FSSpec* spec, Handle* text);
