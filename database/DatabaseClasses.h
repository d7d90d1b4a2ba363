// The database engine's registrar of layout classes.
#pragma once

// The text item of the progress and busy windows: the DATABASE_CLASS rows of
// resources/LayoutClassTable.def.
void RegisterDatabaseClasses();
