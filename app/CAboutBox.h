// The About box: the product picture with the version from 'vers' 1 and a live link to the web
// page. It serves as the splash screen at start-up and answers the About command; it waits up
// to 160 ticks (a click outside the link or a key ends the current wait) and closes itself.
#pragma once
#include <string>

#include "framework/Window.h"
#include "platform/Pictures.h"

class CAboutBox : public Window {
 public:
  static constexpr ResIDT kDialogID = 2050;
  static constexpr ResIDT kPictureID = 2050;
  static constexpr SInt16 kLinkBaselineFromBottom = 34;
  static constexpr const char* kLinkText = "www.moravella.example";
  static constexpr const char* kLinkURL = "https://www.moravella.example/";

  // The box made from DLOG 2050; null when the resource is missing or damaged.
  static CAboutBox* Make();
  ~CAboutBox() override;

  // Sized to picture 2050 and centred on the desktop; false without the picture.
  bool ShowPicture();
  // Waits up to `ticks` with the link live: pressing on it highlights it, releasing over it
  // opens the web page.
  void AboutFilter(UInt32 ticks);
  // The link's rectangle in the box: centred, its baseline 34 above the bottom.
  Rect GetURLRect();
  // The box still open when its picture was missing; null for none.
  static CAboutBox* Current();

 protected:
  void DrawSelf() override;

 private:
  explicit CAboutBox(const WindowInfo& info);
  // Redraws the link, white while pressed on it, else yellow.
  void DrawURL(bool pressed);
  void DrawLink();

  PicHandle picture_ = nullptr;
  std::string version_;
  bool pressed_ = false;
};

// "Version " followed by the version of a 'vers' resource's first two bytes (5 and 0x21 give
// 5.2.1); "Version " alone for fewer bytes.
std::string AboutVersionText(const UInt8* bytes, Size size);
// Shows the box, gives the loop one turn, waits 10 then 150 ticks and closes it; the box stays
// open only when its picture is missing. False when the box could not be made.
bool About(UInt8 splash);
// The About command: About, then every pending event flushed; true.
bool DoAbout(UInt8 unused);
// Closes a box still open.
void CloseAboutBox();
