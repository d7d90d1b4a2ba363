// The framework's registrar of layout classes.
#pragma once

// Pane, View, Window, DialogBox and the standard controls: the FRAMEWORK_CLASS rows of
// resources/LayoutClassTable.def.
void RegisterFrameworkClasses();
