// How switching a tabbed dialog to a tab treats a pane, by its id: panel n owns the ids
// n x 100 to n x 100 + 99; ids 1 to 99 belong to no panel and are redrawn; ids from 3000 up
// (and 0 and below) are never touched.
#pragma once
#include "framework/FrameworkTypes.h"

enum class PanelAction { Show, Hide, Refresh, Leave };

PanelAction PanelActionFor(PaneIDT id, SInt16 tab);
