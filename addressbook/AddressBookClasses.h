// The database window's layout classes. Start-up hands RegisterAllQWClasses to the shell
// (app/AllClasses.h), which runs it before the first window is built.
#pragma once

void RegisterAllQWClasses();
