// The foundation's table of layout classes.
#pragma once

// The theme-drawn panes, controls, windows and dialogs, the edit and numeric fields, the arrows,
// the "Other..." dialog, and the button, pop-up, scroller, splitter and well classes.
void RegisterFoundationClasses();
