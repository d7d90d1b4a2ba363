// The modeless dialogs of the label document: each is built from its layout with the document
// as super commander, gives its record to the document as the command of its layout number,
// and closes once the document has taken it. The close box and Cancel (message 4) close it
// with nothing applied.
#pragma once
#include "framework/Window.h"

class CTesseDoc;

// The window of the layout under the document, shown in front; null when it cannot be built.
Window* OpenDocumentWindow(ResIDT layoutID, CTesseDoc* document);

// The same as a dialog of class T; a window of another class is deleted and null returned.
template <class T>
T* OpenDocumentDialog(ResIDT layoutID, CTesseDoc* document) {
  Window* window = OpenDocumentWindow(layoutID, document);
  auto* dialog = dynamic_cast<T*>(window);
  if (!dialog) delete window;
  return dialog;
}

// The label document the dialog works for (its super commander); null for another one.
CTesseDoc* DialogDocument(const Window& dialog);

// Sends the record to the dialog's document as `command` and closes the dialog when the
// document took it.
void SendDialogRecord(Window& dialog, CommandT command, void* record);

// Hides the dialog now and deletes it at the event loop's next turn: a key or a click that
// closes it is still being handled by one of its panes.
void CloseDialogLater(Window& dialog);

// Selects a field's whole text and makes it take the keys.
void SelectDialogField(Window& dialog, PaneIDT id);
