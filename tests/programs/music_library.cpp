// Reads the music library from the XDG music folder ("iTunes/iTunes Music Library.xml") the
// way the program does.
//   music_library playlists              one JSON string per playlist, in file order
//   music_library tracks NAME            one JSON array [name, artist, album, time] per track,
//                                        stepped with the track browser's GoToRecord
//   music_library tracks NAME --text FLAGS
//                                        the raw playlist text (Mac Roman, lines ended by CR);
//                                        FLAGS is five 0/1 digits: number, name, artist,
//                                        album, time
// Exit status 0, 1 when there is no library, 2 on bad arguments.
#include <cstdio>
#include <iostream>
#include <string>

#include "app/CTunesXMLSupport.h"
#include "app/CiTunesBrowser.h"
#include "database/MusicFields.h"
#include "platform/MacRoman.h"
#include "platform/Memory.h"

namespace {

int Usage() {
  std::cerr << "usage: music_library playlists | tracks NAME [--text FLAGS]\n";
  return 2;
}

// A JSON string of Mac Roman text.
std::string Json(const std::string& macRoman) {
  std::string out = "\"";
  for (char c : MacRomanToUtf8(macRoman)) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (uint8_t(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

int Playlists() {
  auto playlists = CTunesXMLSupport().GetPlaylists();
  if (!playlists) {
    std::cerr << "music_library: no music library\n";
    return 1;
  }
  for (const std::string& name : *playlists) std::cout << Json(name) << "\n";
  return 0;
}

bool ParseFlags(const std::string& digits, unsigned char* flags) {
  if (digits.size() != CiTunesBrowser::kTextColumnCount) return false;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (digits[i] != '0' && digits[i] != '1') return false;
    flags[i] = digits[i] == '1';
  }
  return true;
}

int Text(CiTunesBrowser& browser, const unsigned char* flags) {
  SInt16 widths[CiTunesBrowser::kTextColumnCount];
  Handle text = browser.iTunes2TextHandle(widths, flags);
  if (!text) {
    std::cerr << "music_library: no column chosen\n";
    return 1;
  }
  std::cout.write(*text, GetHandleSize(text));
  DisposeHandle(text);
  return 0;
}

int Tracks(CiTunesBrowser& browser) {
  for (SInt32 n = 1; browser.GoToRecord(n); ++n) {
    std::string line = "[";
    for (short id = kMusicFieldSong; id <= kMusicFieldTime; ++id) {
      Str255 value;
      browser.GetTrackInfo(id, value);
      line += Json(PToStd(value)) + (id < kMusicFieldTime ? ", " : "]");
    }
    std::cout << line << "\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "playlists" && argc == 2) return Playlists();
  if (command != "tracks" || (argc != 3 && argc != 5)) return Usage();
  unsigned char flags[CiTunesBrowser::kTextColumnCount];
  if (argc == 5 && (std::string(argv[3]) != "--text" || !ParseFlags(argv[4], flags)))
    return Usage();
  CiTunesBrowser browser(PaneInfo{}, nullptr);
  browser.SetData(Utf8ToMacRoman(argv[2]).c_str());
  if (!browser.GetTracks()) {
    std::cerr << "music_library: no music library\n";
    return 1;
  }
  return argc == 5 ? Text(browser, flags) : Tracks(browser);
}
