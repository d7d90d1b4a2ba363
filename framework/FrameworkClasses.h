// The framework's table of layout classes.
#pragma once

// Pane, View, Window, DialogBox and the standard controls.
void RegisterFrameworkClasses();
