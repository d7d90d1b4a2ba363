// GTK's print-job and page-setup dialogs behind the print specification (Printing.h).
#pragma once
#include <string>

#include "platform/Printing.h"

bool GtkPrintDialogsInUse();
// Print to a file gives that file; a printer gets a temporary PDF file sent to it by a GTK
// print job once complete.
PrintJobChoice RunGtkPrintJobDialog(PrintSpec& spec);
bool RunGtkPageSetupDialog(PrintSpec& spec);
// GTK's name of the standard paper of the format's size ("na_letter", "iso_a4"), empty for
// none.
std::string StandardPaperName(const PageFormat& format);
// The locale's paper with GTK's margins for it, as a new GTK page setup has them.
PageFormat LocalePageFormat();
