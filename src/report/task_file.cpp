#include "report/task_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "console/fatal_stop.h"
#include "input/number_reader.h"
#include "report/printable.h"

namespace ct {

namespace {

// The bytes of an open file through stdio's buffer; closed on every way out.
class FileBytes {
 public:
  explicit FileBytes(int fd) : file_(::fdopen(fd, "rb")) {
    if (file_ == nullptr) {
      ::close(fd);
      throw std::system_error(errno, std::generic_category(), "fdopen");
    }
  }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes() {
    if (file_ != nullptr) std::fclose(file_);
  }

  int Next() {
    const int c = std::getc(file_);
    if (c != EOF) return c;
    if (!std::ferror(file_)) return kEndOfBytes;
    error_ = errno;
    return kByteReadError;
  }

  // 0, or the error of the failed close.
  int Close() {
    std::FILE* file = file_;
    file_ = nullptr;
    return std::fclose(file) == 0 ? 0 : errno;
  }

  int Error() const { return error_; }

 private:
  std::FILE* file_;
  int error_ = 0;
};

// A directory, a device or a pipe holds no task, and opening does not wait on a pipe that
// has no writer: the interactive program refuses them alike.
int OpenRegularFile(const std::string& name) {
  if (name.empty()) throw TaskFileUnopened{"FILE is an empty name"};
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  const std::string quoted = "'" + Printable(name) + "'";
  if (fd < 0) throw TaskFileUnopened{"cannot open " + quoted + ": " + std::strerror(errno)};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    throw TaskFileUnopened{"cannot open " + quoted + ": not a regular file"};
  }
  return fd;
}

}  // namespace

FeatureTable ReadTaskFile(const std::string& name, int N, int M) {
  FileBytes file(OpenRegularFile(name));
  const std::string quoted = "«" + Printable(name) + "»";
  FeatureTable table{};
  NumberReader reader([&file] { return file.Next(); });
  for (int i = 1; i <= N; ++i) {
    for (int j = 1; j <= M; ++j) {
      const NumberRead read = reader.Read();
      const std::string position =
          ", объект " + std::to_string(i) + ", признак " + std::to_string(j) + ": ";
      const std::string text = "«" + Printable(read.text) + "»";
      switch (read.outcome) {
        case ReadOutcome::kNumber:
          table[i][j] = read.value;
          break;
        case ReadOutcome::kEndOfText:
          break;
        case ReadOutcome::kNotANumber:
          throw FatalStop(kInvalidNumericFormat,
                          "неверный числовой формат в файле " + quoted + position + text);
        case ReadOutcome::kOutOfRange:
          throw FatalStop(kInvalidNumericFormat,
                          "число вне допустимого диапазона в файле " + quoted + position + text);
        case ReadOutcome::kReadFailure:
          throw FatalStop(kReadFailure,
                          "ошибка чтения файла " + quoted + position + std::strerror(file.Error()));
      }
    }
  }
  if (const int error = file.Close(); error != 0)
    throw FatalStop(kReadFailure, "ошибка закрытия файла " + quoted + ": " + std::strerror(error));
  return table;
}

}  // namespace ct
