// The system clipboard over GTK's CLIPBOARD selection; StartGtk installs it.
#pragma once

void InstallGtkScrap();
