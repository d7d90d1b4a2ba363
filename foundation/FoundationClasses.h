// The foundation's registrars of layout classes. Start-up runs them in its order
// (app/AllClasses.h).
#pragma once

// The theme-drawn panes, controls, windows and dialogs, the numeric fields, the buttons,
// pop-ups, scrollers and wells: the FOUNDATION_CLASS rows of resources/LayoutClassTable.def.
void RegisterFoundationClasses();
// The theme-drawn classes also under the framework's ids ('pbut', 'cbox', 'rbut', 'popm',
// 'wind', 'dlog', 'edit', 'capt'), which they take over: the THEME_TAKEOVER rows. It runs
// after the framework's classes are registered.
void RegisterAll3DClasses();
