// The one entry point that registers every layout class of the program. It runs the
// registrars in start-up order: the shell's RegisterAllPPClasses (the framework's classes, then
// the program's panes and windows), the database window's RegisterAllQWClasses, the
// foundation's RegisterVqmClasses, the dialogs' and panes' registrars, the shell's InitDLGClass
// and InitDLGClassShV, C3DMode::Init3D, and the foundation's RegisterAll3DClasses, which takes
// over framework ids and so comes last. A registrar lists only the classes built so far.
//
// The program, the test-support programs, the test fixtures and the layout fuzz harness call it
// before they build a window.
#pragma once

// The registrars of the folders the shell may not call (addressbook/, inspectors/), handed in
// by main: each runs at its place in the order. Either may be null.
struct UpperClassRegistrars {
  void (*registerAllQWClasses)() = nullptr;   // the database window's classes
  void (*registerDialogClasses)() = nullptr;  // the database and label dialogs and their panes
};

void RegisterAllClasses(const UpperClassRegistrars& upper = {});

// The shell's registrars, in the order RegisterAllClasses runs them.
void RegisterAllPPClasses();
void InitDLGClass();
void InitDLGClassShV();
