// The database window's registrar of layout classes: the ADDRESSBOOK_CLASS rows of
// resources/LayoutClassTable.def. Start-up hands RegisterAllQWClasses to the shell
// (app/AllClasses.h), which runs it before the first window is built.
#pragma once

void RegisterAllQWClasses();
