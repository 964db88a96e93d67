/*
 * Serves a regular file byte by byte through a buffer and fills a table from it. ReadDataValues
 * hands NextByte to a number reader, stores the results row by row, and turns a bad value or a
 * failed read into a FatalStop. Open must have succeeded first, because the later calls use the
 * descriptor unchecked.
 */
#include "input/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "console/utf8.h"
#include "input/fatal_stop.h"
#include "input/number_reader.h"

namespace ct {

DataFile::~DataFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool DataFile::Open(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error_ = errno;
    return false;
  }
  struct stat info {};
  // The check runs on the open descriptor, not the name, so it describes the very file that will
  // be read.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    error_ = 0;
    return false;
  }
  fd_ = fd;
  return true;
}

int DataFile::NextByte() {
  // Equal indexes mean a spent buffer, as at the start (0 and 0); a read of 10 bytes serves
  // indexes 0 to 9 before the next one.
  if (at_ == filled_) {
    if (before_read_) before_read_();
    ssize_t got;
    // A signal that interrupts the read is no failure: the read is repeated, without another call
    // of the hook.
    do {
      got = ::read(fd_, buffer_, sizeof buffer_);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      error_ = errno;
      return kByteReadError;
    }
    if (got == 0) return kEndOfBytes;
    filled_ = static_cast<std::size_t>(got);
    at_ = 0;
  }
  return buffer_[at_++];
}

bool DataFile::Close() {
  const int fd = fd_;
  // Cleared before closing, so that the destructor cannot close the same number again, even after
  // a failure.
  fd_ = -1;
  if (::close(fd) == 0 || errno == EINTR) return true;
  error_ = errno;
  return false;
}

namespace {

// A name or a value as the message quotes it, with the marks of its language.
std::string Quoted(const TextBook& texts, const std::string& text) {
  return std::string(texts[Text::kQuoteOpen]) + Printable(text) +
         std::string(texts[Text::kQuoteClose]);
}

// What failed, the file, and where in it.
std::string Where(const TextBook& texts, Text failure, const std::string& name, int i, int j) {
  return std::string(texts[failure]) + Quoted(texts, name) + ", " +
         std::string(texts[Text::kStopObject]) + std::to_string(i) +
         std::string(texts[Text::kStopFeature]) + std::to_string(j);
}

[[noreturn]] void StopOnValue(const TextBook& texts, const NumberRead& read,
                              const std::string& name, int i, int j, int error) {
  switch (read.outcome) {
    case ReadOutcome::kNotANumber:
      throw FatalStop(kInvalidNumericFormat, Where(texts, Text::kStopNotANumber, name, i, j) +
                                                 ": " + Quoted(texts, read.text));
    case ReadOutcome::kOutOfRange:
      throw FatalStop(kInvalidNumericFormat, Where(texts, Text::kStopOutOfRange, name, i, j) +
                                                 ": " + Quoted(texts, read.text));
    default:
      throw FatalStop(kReadFailure, Where(texts, Text::kStopReadFailure, name, i, j) + ": " +
                                        std::strerror(error));
  }
}

}  // namespace

void ReadDataValues(const TextBook& texts, DataFile& file, const std::string& name, int N, int M,
                    FeatureTable& table) {
  NumberReader reader([&file] { return file.NextByte(); });
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= M; ++j) {
      const NumberRead read = reader.Read();
      if (read.outcome == ReadOutcome::kNumber) {
        table[i][j] = read.value;
      } else if (read.outcome == ReadOutcome::kEndOfText) {
        // The loops run on: with N=2, M=3 and four numbers in the file, cells [2][2] and [2][3]
        // become 0.
        table[i][j] = 0;
      } else {
        StopOnValue(texts, read, name, i, j, file.Error());
      }
    }
  }
  // When a stop is thrown above, this is skipped and the destructor of the DataFile closes the
  // descriptor.
  if (!file.Close())
    throw FatalStop(kReadFailure, std::string(texts[Text::kStopCloseFailure]) +
                                      Quoted(texts, name) + ": " + std::strerror(file.Error()));
}

}  // namespace ct
