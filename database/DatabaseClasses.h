// The database engine's table of layout classes.
#pragma once

// The text item of the progress and busy windows.
void RegisterDatabaseClasses();
