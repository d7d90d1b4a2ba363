/*
 * Carries the music dialogs' requests to the document and its tools. Track flags are read from and
 * written to the arrow tool's selected frames, or taken from the music-track tool for frames still
 * to be drawn. The document pointer is not owned and must outlive this object.
 */
#include "document/DocumentMusicHost.h"

#include "document/CTesseDoc.h"
#include "frames/CFiTunes.h"

namespace {

// Null without an arrow tool, past the end of the selection, or when the frame is not a music
// track, so callers must check.
CFiTunes* SelectedTrack(CTesseDoc* doc, SInt32 n) {
  DocumentTool* arrow = doc->GetTool(kArrowTool);
  return arrow ? dynamic_cast<CFiTunes*>(arrow->GetSelectedFrame(SInt16(n))) : nullptr;
}

}  // namespace

Commander* DocumentMusicHost::GetDialogCommander() { return doc_; }

SInt16 DocumentMusicHost::GetCurrentTool() { return doc_->GetCurrentToolNumber(); }

void DocumentMusicHost::SetCurrentTool(SInt16 tool) { doc_->SetCurrTool(tool, 0); }

// A selection counts only while the arrow tool is current.
SInt32 DocumentMusicHost::GetSelectedCount() {
  DocumentTool* arrow = doc_->GetTool(kArrowTool);
  return doc_->GetCurrentToolNumber() == kArrowTool && arrow ? arrow->GetSelectedCount() : 0;
}

// A count above 0 already proves that the arrow tool exists, so it needs no null check.
SInt16 DocumentMusicHost::GetSelectedFrameKind() {
  DocumentTool* arrow = doc_->GetTool(kArrowTool);
  return GetSelectedCount() > 0 ? arrow->GetFrameType() : 0;
}

TiTunes DocumentMusicHost::GetSelectedTrackFlags(SInt32 n) {
  CFiTunes* track = SelectedTrack(doc_, n);
  return track ? track->GetITunesInfo() : kDefaultTrackFlags;
}

void DocumentMusicHost::SetSelectedTrackFlags(SInt32 n, const TiTunes& flags) {
  if (CFiTunes* track = SelectedTrack(doc_, n)) {
    // The setter takes a non-const pointer, so it gets a copy.
    TiTunes copy = flags;
    track->SetITunesInfo(&copy);
  }
}

TiTunes* DocumentMusicHost::GetTrackToolFlags() {
  DocumentTool* tool = doc_->GetTool(kMusicTrackTool);
  TiTunes* flags = tool ? tool->GetTrackFlags() : nullptr;
  return flags ? flags : &defaults_;
}

// The marks are toggled, so a second call takes them off again.
void DocumentMusicHost::DrawSelectionMarks() {
  if (DocumentTool* arrow = doc_->GetTool(kArrowTool)) arrow->DrawSelected(1);
}

void DocumentMusicHost::RedrawChangedFrames() { doc_->UpdateInvalidFrame(1, 1, 0); }

void DocumentMusicHost::RecordUndo(SInt16) { doc_->Notify(doc_->GetTool(kArrowTool)); }
