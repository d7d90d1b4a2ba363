// The system clipboard, with the Scrap Manager's calls: flavours by type, 'TEXT' (Mac Roman,
// lines ending in carriage returns) and 'PICT' (a picture's bytes), each put by the program or
// found there from another program. The GTK backend offers 'TEXT' as UTF-8 text and 'PICT' as
// image/png on the CLIPBOARD selection and takes in any text and any image gdk-pixbuf reads;
// the headless backend keeps the flavours in memory, where a test can play another program.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/MacTypes.h"

constexpr OSType kScrapFlavorTypePicture = FourCC("PICT");
constexpr OSType kScrapFlavorTypeText = FourCC("TEXT");
// No flavour of that type on the clipboard.
constexpr OSStatus noScrapFlavorErr = -102;

OSStatus ClearCurrentScrap();
// Replaces the flavour of that type; the program owns the clipboard from then on.
OSStatus PutScrapFlavor(OSType type, const void* data, SInt32 size);
OSStatus GetScrapFlavorSize(OSType type, SInt32* size);
// Copies at most *size bytes of the flavour and sets *size to what was copied.
OSStatus GetScrapFlavorData(OSType type, SInt32* size, void* data);
SInt16 GetScrapFlavorCount();
// Changes whenever the clipboard's content changes: a put, a clear, or another program
// taking the clipboard. A flavour is read from its owner once for each change.
UInt32 GetScrapChangeCount();

class ScrapBackend {
 public:
  virtual ~ScrapBackend() = default;
  virtual void Clear() = 0;
  virtual void Put(OSType type, std::string bytes) = 0;
  virtual std::optional<std::string> Get(OSType type) = 0;
  virtual SInt16 Count() = 0;
  virtual UInt32 ChangeCount() = 0;
  // The change count follows other programs' changes too, so what was read stays true until
  // it moves.
  virtual bool NotifiesChanges() const { return true; }
};

// The backend in use: the headless one until a window system installs its own.
void UseScrapBackend(std::unique_ptr<ScrapBackend> backend);
// The headless clipboard taken over by another program with these flavours (tests).
void PutForeignScrap(const std::map<OSType, std::string>& flavours);
