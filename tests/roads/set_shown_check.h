#pragma once

// A job on a database set shows the set's values after Open, from a job file
// of any layout (older_layouts.h): where the database of the job's folder
// still holds at the job's place the set that the file names (its name as
// the file's record holds it: exactly where the record stands in double
// quotes, but for the blanks at its ends where it stands unquoted, which
// lost them) with the S-N data the file holds (Se, m, No and r, and Pn
// where the file keeps it), the job opened is on that set and shows its
// name, its Pn and its S-N data; where that set holds a value that the
// browser's Select refuses (a Pn of 0 in a hand-edited database), the job
// opens off it, as typed in, with a Pn that it can hold. A file that names
// no set, or a set that changed since the job was saved, is not checked.

#include <filesystem>
#include <string>

struct ProgramState;

namespace roads {

// What the job opened from `file` (the program's records `s` after Open)
// shows otherwise than its set; "" where nothing.
std::string SetShownFault(const std::filesystem::path& file, const ProgramState& s);

}  // namespace roads
