// Writing a whole file at once, so that a failed or interrupted write never leaves half a
// picture where a reader expects a whole one.
#pragma once

#include <string>

namespace ct {

struct OutputFailure {
  std::string message;
};

// Writes `contents` to a new file beside the file that `path` names and renames it over that
// file. A link named `path` is followed and stays, as the shell's > keeps it: the file it
// leads to gets the contents. A replaced file keeps its mode, and its owner and group as
// far as this process may set them; a read-only one is refused. So is anything there that
// is not a regular file (a folder, a device, a FIFO, a socket), or a link to one: the name
// stays what it was. Throws OutputFailure with one line that says why.
void WriteWholeFile(const std::string& path, const std::string& contents);

// True when both names lead to one existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace ct
