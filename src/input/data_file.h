// A task's data file: opened by name, read value by value with the number reader, and the
// fatal stops of a value that is no number or of a failed read. The interactive loader and
// the report program read files through this one piece, so they can never differ.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "measures/types.h"
#include "texts/texts.h"

namespace ct {

class DataFile {
 public:
  DataFile() = default;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile();

  // Only a regular file can hold a task's text: a directory, a device or a pipe is refused
  // as a failed open, and opening does not wait on a pipe that has no writer. On failure
  // Error() holds the reason, or 0 when the name names something that is not a regular file.
  bool Open(const std::string& name);
  // Called before every read from the file, the first one included: a file may be huge, or
  // endless as some under /proc are, and the hook is where a long read shows its screen and
  // can be stopped. What it throws ends the read.
  void BeforeEachRead(std::function<void()> hook) { before_read_ = std::move(hook); }
  // The next byte, kEndOfBytes, or kByteReadError with Error() set.
  int NextByte();
  // False, with Error() set, when closing reports a failure.
  bool Close();
  int Error() const { return error_; }

 private:
  int fd_ = -1;
  unsigned char buffer_[4096];
  std::size_t filled_ = 0;
  std::size_t at_ = 0;
  int error_ = 0;
  std::function<void()> before_read_;
};

// Reads rows 1..N, columns 1..M of the table in object order from the open file named
// `name`, 0 after the end of the text, then closes it. A value that is not a number, or one
// outside the range of a Real, throws FatalStop with kInvalidNumericFormat; a failed read or
// close throws FatalStop with kReadFailure. Each message names the file and the position.
void ReadDataValues(const TextBook& texts, DataFile& file, const std::string& name, int N, int M,
                    FeatureTable& table);

}  // namespace ct
