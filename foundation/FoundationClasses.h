// The foundation's registrars of layout classes. Start-up runs them in its order
// (app/AllClasses.h); the shell's own registrars list the foundation's other classes.
#pragma once

// The numeric fields, the arrows, the multi-state button and the "Other..." dialog.
void RegisterVqmClasses();
// The theme-drawn panes, controls, windows and dialogs under their own ids, then also under the
// framework's ids ('pbut', 'cbox', 'rbut', 'popm', 'wind', 'dlog', 'edit', 'capt'), which they
// take over: it runs after the framework's classes are registered.
void RegisterAll3DClasses();
// Classes whose registrars belong to parts not built yet: the scroller of the database window
// and the pop-up buttons of the tool palettes.
void RegisterFoundationClasses();
