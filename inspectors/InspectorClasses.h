// This folder's layout classes and the dialogs it gives the document and the shell
// (document/DocumentDialogs.h).
#pragma once

void RegisterInspectorClasses();
// Fills the document's table of dialogs: the frame-properties dialog on command 13101 (and a
// double click with the arrow tool), the barcode-family settings and the label-type dialogs,
// the character, paragraph, line-spacing, find and tabs dialogs.
void InstallInspectorDialogs();
// The page, guide, ruler-unit, alignment, preferences and colour dialogs and the "Other..."
// prompts (part of the above).
void InstallSettingsDialogs();
