// How the program makes its database document: the starter of `AppBaseDocument` builds a
// `CQWBaseDoc`.
#pragma once

// Installs the program's starter and dialogs (one each for the run) and the open dialog's
// records-file test.
void InstallDatabaseStarter();
