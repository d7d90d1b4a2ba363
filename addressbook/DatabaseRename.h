// Renaming a database from the source browser: its records file and its memo file take the new
// name together, or neither does.
#pragma once
#include <string>

#include "platform/Files.h"

// Gives the records file the new name's base (the name without its last "." and what follows)
// with ".dbl", and its memo file (the records name with ".mbl" for its extension) the base with
// ".mbl". A name the file system refuses (an existing file, ':', "." or "..", an empty base)
// changes nothing. When the memo file exists and cannot take its name, the records file gets
// its old name back. noErr with *renamed the records file's new specification, else the error.
OSErr RenameDatabaseFiles(const FSSpec& records, const std::string& newName, FSSpec* renamed);
