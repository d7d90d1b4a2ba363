// The one entry point that registers every layout class of the program, each folder's rows of
// resources/LayoutClassTable.def through that folder's registrar: the framework's, the shell's
// RegisterAllPPClasses, the database window's RegisterAllQWClasses, the foundation's, the
// inspectors', the database engine's and core's, C3DMode::Init3D, and last the foundation's
// RegisterAll3DClasses, which takes over framework ids for the theme-drawn classes.
//
// The program, the test-support programs, the test fixtures and the layout fuzz harness call it
// before they build a window.
#pragma once

// The registrar of the database window's classes, which the shell does not call itself, handed
// in by main; it runs at its place in the order. May be null.
struct UpperClassRegistrars {
  void (*registerAllQWClasses)() = nullptr;  // the database window's classes and dialogs
};

void RegisterAllClasses(const UpperClassRegistrars& upper = {});

// The shell's own classes: the APP_CLASS rows of the table.
void RegisterAllPPClasses();
