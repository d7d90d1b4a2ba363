// GTK's print-job and page-setup dialogs behind the print specification (Printing.h).
#pragma once
#include "platform/Printing.h"

bool GtkPrintDialogsInUse();
// Print to a file gives that file; a printer gets a temporary PDF file sent to it by a GTK
// print job once complete.
PrintJobChoice RunGtkPrintJobDialog(PrintSpec& spec);
bool RunGtkPageSetupDialog(PrintSpec& spec);
