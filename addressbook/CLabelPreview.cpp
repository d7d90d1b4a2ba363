/*
 * Moves the sample record between its stores and the panes that edit it. SetData fills the field
 * editors through BaseFieldID2Preview, and the picture and note from the preferences, and listens
 * to these panes; GetData writes them back. CopyActiveRecord changes only the editors, so the
 * copied values are not stored until GetData runs. Tab messages from the panes come to
 * ListenToMessage, which moves the focus along kTabOrder.
 */
#include "addressbook/CLabelPreview.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "addressbook/CMemoTextView.h"
#include "addressbook/CPicture.h"
#include "addressbook/CQWEditText.h"
#include "addressbook/DatabaseDialogPanes.h"
#include "database/ActiveBase.h"
#include "database/FieldCatalogue.h"
#include "database/MergeValues.h"
#include "database/PreferenceResources.h"
#include "platform/Memory.h"

namespace {

const unsigned char kPictureName[] = {5, 'I', 'm', 'a', 'g', 'e'};
const unsigned char kNoteName[] = {4, 'N', 'o', 't', 'e'};

// Calls `step` with the field id, not the place, for each entry field that has a CQWEditText in
// the view. Fields without one are skipped, so filling, storing and copying cover the same set.
void ForEachEntryField(View& view, const std::function<void(SInt32, CQWEditText&)>& step) {
  const SInt32 count = getCountBaseFields(kViewEntry);
  for (SInt32 place = 1; place <= count; ++place) {
    const SInt32 id = order2FieldID(place, kViewEntry);
    if (auto* editor = view.FindPane<CQWEditText>(getBaseFieldAttr(id)->editID)) step(id, *editor);
  }
}

}  // namespace

CLabelPreview::CLabelPreview(LayoutStream& stream) : View(stream) {}

void CLabelPreview::SetData(SInt16 dateOrder) {
  if (auto* button = FindPane<Broadcaster>(kCopyButton)) {
    button->AddListener(this);
    if (Pane* pane = FindPaneByID(kCopyButton)) {
      if (UActiveBase::GetActiveBase()) pane->Enable();
      else pane->Disable();
    }
  }
  ForEachEntryField(*this, [&](SInt32 id, CQWEditText& editor) {
    Str255 value, shown;
    // With 0 the sample value is read into the string; GetData passes 1 to store it.
    BaseFieldID2Preview(id, 0, value);
    if (id == kFieldDate) StoredDateToShown(value, shown, SInt8(dateOrder));
    else std::memcpy(shown, value, size_t(value[0]) + 1);
    editor.SetDescriptor(shown);
    editor.AddListener(this);
    editor.SetStandAlone(true);
  });
  ShowSamplePicture();
  ShowSampleNote();
  itsFilled = true;
}

void CLabelPreview::ShowSamplePicture() {
  auto* picture = FindPane<CPicture>(kPicture);
  if (!picture) return;
  PreferenceResources* prefs = GetPreferenceResources();
  Handle data = prefs ? prefs->GetResourceFromPref(kPictureType, kSampleResource) : nullptr;
  // The pane is given the handle, or null when there is no sample; unlike the note's handle, it is
  // not disposed here.
  picture->SetPicHandle(reinterpret_cast<PicHandle>(data));
  picture->AddListener(this);
}

void CLabelPreview::ShowSampleNote() {
  auto* note = FindPane<CMemoTextView>(kNote);
  if (!note) return;
  PreferenceResources* prefs = GetPreferenceResources();
  if (Handle text = prefs ? prefs->GetResourceFromPref(kNoteType, kSampleResource) : nullptr) {
    // SetTextPtr copies the bytes into a string, so the handle can be disposed straight after.
    note->SetTextPtr(*text, SInt32(GetHandleSize(text)));
    DisposeHandle(text);
  } else {
    note->SetTextPtr("", 0);
  }
  note->AddListener(this);
}

void CLabelPreview::GetData(SInt16 dateOrder) {
  ForEachEntryField(*this, [&](SInt32 id, CQWEditText& editor) {
    Str255 text, stored;
    editor.GetDescriptor(text);
    if (id == kFieldDate) ShownDateToStored(text, stored, SInt8(dateOrder));
    else std::memcpy(stored, text, size_t(text[0]) + 1);
    BaseFieldID2Preview(id, 1, stored);
  });
  InitPreview(kPreviewFirstResource, 1);
  StoreSamplePicture();
  StoreSampleNote();
}

void CLabelPreview::StoreSamplePicture() {
  auto* picture = FindPane<CPicture>(kPicture);
  PreferenceResources* prefs = GetPreferenceResources();
  if (!picture || !picture->GetPicHandle() || !prefs) return;
  prefs->SetResourceToPref(reinterpret_cast<Handle>(picture->GetPicHandle()), kPictureType,
                           kSampleResource, kPictureName);
}

void CLabelPreview::StoreSampleNote() {
  auto* note = FindPane<CMemoTextView>(kNote);
  PreferenceResources* prefs = GetPreferenceResources();
  // An empty note is not written, and the stored sample stays as it was.
  if (!note || note->GetText().empty() || !prefs) return;
  const std::string& text = note->GetText();
  // The preferences take a handle while the pane holds a string, so the bytes go through a
  // temporary handle that is disposed below.
  Handle copy = NewHandle(Size(text.size()));
  if (!copy) return;
  std::copy(text.begin(), text.end(), *copy);
  prefs->SetResourceToPref(copy, kNoteType, kSampleResource, kNoteName);
  DisposeHandle(copy);
}

void CLabelPreview::CopyActiveRecord() {
  CQWBase* base = UActiveBase::GetActiveBase();
  if (!base) return;
  ForEachEntryField(*this, [&](SInt32 id, CQWEditText& editor) {
    Str255 value;
    // A field that can't be read keeps the text its editor has, and the loop goes on to the next.
    if (!GetBaseField(base, short(id), 0, value)) return;
    editor.SetDescriptor(value);
    editor.Refresh();
  });
}

void CLabelPreview::RotateTarget(bool forward, PaneIDT from) {
  const auto at = std::find(kTabOrder.begin(), kTabOrder.end(), from);
  if (at == kTabOrder.end()) return;
  const size_t n = kTabOrder.size();
  const size_t i = size_t(at - kTabOrder.begin());
  // Wraps at both ends: of 18 panes, forward from index 17 gives 0, and back from 0 gives (0 + 18
  // - 1) % 18 = 17. Adding n first keeps the unsigned index from going below zero.
  Pane* next = FindPaneByID(kTabOrder[forward ? (i + 1) % n : (i + n - 1) % n]);
  // A missing pane gives null in both casts, and the focus stays where it is.
  if (auto* field = dynamic_cast<C3DEditField*>(next)) field->SelectAll();
  if (auto* commander = dynamic_cast<Commander*>(next)) Commander::SwitchTarget(commander);
}

void CLabelPreview::ListenToMessage(MessageT message, void* param) {
  if (message == kCopyButton) CopyActiveRecord();
  else if ((message == msg_TabNext || message == msg_TabPrevious) && param)
    RotateTarget(message == msg_TabNext, *static_cast<PaneIDT*>(param));
}
