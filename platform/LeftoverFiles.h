// Temporary files name the process that made them, so that a later start can tell what a run
// that ended without closing left behind (a swap file, a save cut short) from what a running
// copy still uses.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace leftovers {

// The private per-user temporary folder: $XDG_RUNTIME_DIR/moravella-labels, else
// <system temporary folder>/moravella-labels-<uid>.
std::filesystem::path PrivateFolder();

// "<stem>.<pid>.XXXXXX", a template for mkstemp: a file this process owns.
std::string OwnedPattern(const std::string& stem);
// The process a name of that form gives; 0 for any other name.
pid_t OwnerOf(const std::string& name);

// A save's temporary lies beside the file it replaces, where no sweep looks: while it exists a
// record of it in the private temporary folder names it and its owner.
void RecordTemp(int fd, const std::filesystem::path& temp);
// Drops the record once the temporary was renamed into place or removed.
void ForgetTemp(int fd);

// Removes from `folder` (the private temporary folder) the files of processes that have
// ended, and the save temporaries their records name; a running process's files stay.
void SweepEndedRuns(const std::filesystem::path& folder);

}  // namespace leftovers
