// Writing a whole file at once, so that a failed or interrupted write never leaves half a
// picture where a reader expects a whole one.
#pragma once

#include <string>

namespace ct {

struct OutputFailure {
  std::string message;
};

// Writes `contents` to a new file beside `path` and renames it over `path`: a file or link
// already named so is replaced, never written through. Throws OutputFailure.
void WriteWholeFile(const std::string& path, const std::string& contents);

// True when both names lead to one existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace ct
