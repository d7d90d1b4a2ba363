// Pictures: recorded drawing kept as bytes in the PICT version 2 opcode format, replayed into
// any rectangle of any port at any scale.
//
// A picture handle holds exactly the picture's bytes, big-endian: picture size (low 16 bits),
// frame, then the opcodes up to the end opcode. Between OpenCPicture and ClosePicture every
// drawing call of the port (lines, shapes, polygons, regions, text, CopyBits, picture comments)
// is appended with the pen, pattern, colour, text and clip state it draws with, and nothing
// is drawn. Pictures read from outside are checked whole before anything uses them.
#pragma once
#include <string>
#include <vector>

#include "platform/GWorlds.h"
#include "platform/Memory.h"

struct Picture;  // the picture's bytes
using PicPtr = Picture*;
using PicHandle = Picture**;

struct OpenCPicParams {
  Rect srcRect;  // the frame
  Fixed hRes = 72 << 16;
  Fixed vRes = 72 << 16;
  short version = -2;
  short reserved1 = 0;
  long reserved2 = 0;
};

enum : OSErr { noPictureErr = -11000, badPictureErr = -11001 };

// Starts recording on the current port; null when no port is current, one is already being
// recorded there, or memory is short. The picture is the caller's once it is closed.
PicHandle OpenCPicture(const OpenCPicParams* params);
PicHandle OpenPicture(const Rect* picFrame);  // 72 dots per inch
// Ends the recording on the current port (adds the end opcode and fixes the size).
void ClosePicture();
void KillPicture(PicHandle picture);  // null is ignored

// A comment for whoever reads the picture (printing); data may be null. While the port records
// a picture the comment is stored. Otherwise the rotation comments take effect: the rotation
// centre takes the pen location, and everything drawn from rotation begin to rotation end is
// turned about it by the begin record's whole degrees (signed 16 bits at byte 2, big-endian),
// clockwise on the page. On a PostScript page the PostScript comments (190 begin, 191 end, 192
// text) take effect too (platform/PortImpl.h). Other comments do nothing.
void PicComment(short kind, short dataSize, Handle data);
enum : short { picRotationBegin = 200, picRotationEnd = 201, picRotationCenter = 202 };
// The next turn (rotation begin to rotation end) also magnifies what it draws by `scale` about
// the rotation centre, on a port that is not recording a picture: a drawing made at a finer
// resolution reaches a page as lines and text, not pixels. The rotation end puts 1 back.
void SetRotationScale(double scale);

// Draws the picture scaled from its frame to dstRect in the current port, inside the port's
// clip; the port's pen, colours and text settings are kept. A damaged picture draws nothing.
void DrawPicture(PicHandle picture, const Rect* dstRect);

Rect* QDGetPictureBounds(PicHandle picture, Rect* frame);
Size GetPictureSize(PicHandle picture);

// The picture's bytes, and a picture made from bytes after checking every opcode: noErr, or
// badPictureErr with a message saying what is wrong.
std::vector<uint8_t> PictureBytes(PicHandle picture);
OSErr NewPictureFromBytes(const uint8_t* bytes, size_t size, PicHandle* picture,
                          std::string* message = nullptr);
// Checks a picture in memory the same way.
OSErr CheckPicture(PicHandle picture, std::string* message = nullptr);

// PICT files: a 512-byte header (zeros when written), then the picture.
constexpr size_t kPictFileHeaderBytes = 512;
OSErr ReadPictFile(const std::string& path, PicHandle* picture, std::string* message = nullptr);
OSErr WritePictFile(const std::string& path, PicHandle picture);

// The picture's comments in order, each with its data.
struct PictComment {
  short kind = 0;
  std::vector<uint8_t> data;
};
OSErr GetPictComments(PicHandle picture, std::vector<PictComment>* comments);

// What a picture holds.
enum : short { returnColorTable = 1, returnPalette = 2 };
enum : short { systemMethod = 0, popularMethod = 1, medianMethod = 2 };

struct PictInfo {
  short version = 0;      // 1 or 2
  long uniqueColors = 0;  // colours the drawing puts down (pen, background, text, pixels)
  CTabHandle theColorTable = nullptr;  // with returnColorTable: up to colorsRequested of them
  Fixed hRes = 0;
  Fixed vRes = 0;
  short depth = 0;  // the deepest pixel map; 0 when the picture has none
  Rect sourceRect;  // the frame
  long textCount = 0;
  long lineCount = 0;
  long rectCount = 0;
  long rRectCount = 0;
  long ovalCount = 0;
  long arcCount = 0;
  long polyCount = 0;
  long regionCount = 0;
  long bitMapCount = 0;
  long pixMapCount = 0;
  long commentCount = 0;
};

// noErr, or badPictureErr for a null or damaged picture. The caller disposes theColorTable.
OSErr GetPictInfo(PicHandle picture, PictInfo* info, short verb, short colorsRequested,
                  short colorPickMethod, short version);
