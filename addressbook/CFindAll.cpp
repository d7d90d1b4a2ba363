/*
 * Fills and reads back the modeless find window, and keeps CQWBaseDoc::itsFindDialog pointing at
 * the one that is open. WindowFindAll creates the window, registers it there, links the document
 * to its controls, and only then fills and shows it. SetData and GetData walk the entry order the
 * same way, from place to field id to editor pane, and index the texts by id - 1 rather than by
 * place.
 */
#include "addressbook/CFindAll.h"

#include "addressbook/CQWBaseDoc.h"
#include "database/FieldCatalogue.h"
#include "framework/Layout.h"

CFindAll::CFindAll(LayoutStream& stream) : CDialogBox(stream) {}

CFindAll::~CFindAll() {
  // The test keeps a window destroyed after DoClose from clearing the pointer of a newer one.
  if (CQWBaseDoc::itsFindDialog == this) CQWBaseDoc::itsFindDialog = nullptr;
}

void CFindAll::SetData(const FindTexts& texts, const UserFieldNames& userNames,
                       const CategoryNames& names, const CategorySelection& selection,
                       SInt32 dateOrder) {
  const SInt32 count = getCountBaseFields(kViewEntry);
  for (SInt32 place = 1; place <= count; ++place) {
    const SInt32 id = order2FieldID(place, kViewEntry);
    Pane* editor = FindPaneByID(getBaseFieldAttr(id)->editID);
    if (!editor) continue;
    const PSlot<40>& text = texts[size_t(id - 1)];
    Str255 shown;
    if (id == kFieldDate) StoredDateToShown(text.data(), shown, SInt8(dateOrder));
    else std::memcpy(shown, text.data(), size_t(text[0]) + 1);
    editor->SetDescriptor(shown);
  }
  for (int i = 0; i < kUserFieldCount; ++i) {
    Str255 name;
    std::memcpy(name, userNames[size_t(i)].data(), size_t(userNames[size_t(i)][0]) + 1);
    // An empty user name is replaced by what BaseFieldID2Name gives for the field.
    if (name[0] == 0) BaseFieldID2Name(short(kFieldUser1 + i), name, false, false);
    if (Pane* caption = FindPaneByID(kFirstUserCaption + i)) caption->SetDescriptor(name);
  }
  // Listening is off so that setting the all-categories box cannot run AllCategoriesChanged over
  // the selection just being shown.
  StopListening();
  SetCategoryBlock(*this, selection, names);
  StartListening();
}

void CFindAll::FinishCreateSelf() {
  CDialogBox::FinishCreateSelf();
  if (auto* all = FindPane<Broadcaster>(kAllCategoriesBox)) all->AddListener(this);
}

void CFindAll::GetData(FindTexts& texts, CategorySelection& selection, SInt32 dateOrder) {
  const SInt32 count = getCountBaseFields(kViewEntry);
  for (SInt32 place = 1; place <= count; ++place) {
    const SInt32 id = order2FieldID(place, kViewEntry);
    PSlot<40>& text = texts[size_t(id - 1)];
    if (!FindPaneByID(getBaseFieldAttr(id)->editID)) continue;
    TakeSlot(*this, getBaseFieldAttr(id)->editID, text);
    if (id != kFieldDate) continue;
    Str255 stored;
    ShownDateToStored(text.data(), stored, SInt8(dateOrder));
    text.fill(0);
    // A slot has 40 bytes, the first being the length, so 39 characters remain; the fill before
    // clears what the shown form left behind.
    text[0] = std::min<UInt8>(stored[0], 39);
    std::memcpy(text.data() + 1, stored + 1, text[0]);
  }
  GetCategoryBlock(*this, selection);
}

void CFindAll::ListenToMessage(MessageT message, void* param) {
  if (message == kAllCategoriesBox) AllCategoriesChanged(*this);
  else CDialogBox::ListenToMessage(message, param);
}

void CFindAll::DoClose() {
  // Unregistered first, so that WindowFindAll opens a new window instead of selecting one on its
  // way out.
  if (CQWBaseDoc::itsFindDialog == this) CQWBaseDoc::itsFindDialog = nullptr;
  CloseWindowLater(*this);
}

MessageT WindowFindAll(Commander* super, Listener* document, const FindTexts& texts,
                       const UserFieldNames& userNames, SInt32, const CategoryNames& names,
                       const CategorySelection& selection, SInt32 dateOrder) {
  if (CFindAll* open = CQWBaseDoc::itsFindDialog) {
    // The arguments are ignored here, so what the user has typed stays.
    open->Select();
    return 0;
  }
  auto* dialog = dynamic_cast<CFindAll*>(Window::CreateWindow(CFindAll::kLayoutID, super));
  if (!dialog) return 0;
  CQWBaseDoc::itsFindDialog = dialog;
  if (document) LinkListenerToControls(document, dialog, CFindAll::kLayoutID);
  dialog->SetData(texts, userNames, names, selection, dateOrder);
  dialog->Show();
  dialog->Select();
  return 0;
}
