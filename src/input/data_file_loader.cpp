#include "input/data_file_loader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "console/fatal_stop.h"
#include "console/line_input.h"
#include "console/screen_primitives.h"
#include "console/utf8.h"
#include "input/number_reader.h"

namespace ct {

namespace {

// A data file open for reading, read through a buffer; closed when it goes out of scope.
class DataFile {
 public:
  // Only a regular file can hold a task's text: a directory, a device or a pipe is refused
  // as a failed open, and opening does not wait on a pipe that has no writer.
  bool Open(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return false;
    }
    fd_ = fd;
    return true;
  }

  DataFile() = default;
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;
  ~DataFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  int NextByte() {
    if (at_ == filled_) {
      ssize_t got;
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

  // False, with Error() set, when closing reports a failure.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) == 0 || errno == EINTR) return true;
    error_ = errno;
    return false;
  }

  int Error() const { return error_; }

 private:
  int fd_ = -1;
  unsigned char buffer_[4096];
  std::size_t filled_ = 0;
  std::size_t at_ = 0;
  int error_ = 0;
};

// Text from outside the program, fit for one line on a terminal: control characters and
// malformed bytes become "?" and U+FFFD instead of reaching the terminal as they are.
std::string Printable(std::string_view bytes) {
  std::u32string text = DecodeUtf8(bytes);
  for (char32_t& ch : text)
    if (ch < 0x20 || ch == 0x7F || (ch >= 0x80 && ch < 0xA0)) ch = U'?';
  return EncodeUtf8(text);
}

std::string Position(int i, int j) {
  return "объект " + std::to_string(i) + ", признак " + std::to_string(j);
}

[[noreturn]] void StopOnValue(const NumberRead& read, const std::string& name, int i, int j,
                              int error) {
  const std::string file = "«" + Printable(name) + "»";
  switch (read.outcome) {
    case ReadOutcome::kNotANumber:
      throw FatalStop(kInvalidNumericFormat, "неверный числовой формат в файле " + file + ", " +
                                                 Position(i, j) + ": «" + Printable(read.text) +
                                                 "»");
    case ReadOutcome::kOutOfRange:
      throw FatalStop(kInvalidNumericFormat, "число вне допустимого диапазона в файле " + file +
                                                 ", " + Position(i, j) + ": «" +
                                                 Printable(read.text) + "»");
    default:
      throw FatalStop(kReadFailure, "ошибка чтения файла " + file + ", " + Position(i, j) + ": " +
                                        std::strerror(error));
  }
}

}  // namespace

void LoadDataFile(Console& con, int n, int m, FeatureTable& table) {
  con.MoveCursor(6, 9);
  con.Write("Файл для ввода существует (Y/N) ?");
  if (!IsYes(ReadYesNoKey(con))) {
    con.MoveCursor(6, 11);
    con.Write("Создайте текстовый файл ");
    Pause(con);
    return;
  }

  con.MoveCursor(6, 10);
  con.Write("Введите имя файла : ");
  // The whole name is opened, however long: a shortened one could name another file.
  const std::string name = ReadLine(con);
  DataFile file;
  // An empty name opens nothing; it never stands for the standard input.
  if (name.empty() || !file.Open(name)) {
    con.MoveCursor(6, 11);
    con.Write("Файла с именем " + name + " нет на диске");
    Pause(con);
    return;
  }
  con.MoveCursor(6, 11);
  con.Write("Файл существует и нормально открыт");

  NumberReader reader([&file] { return file.NextByte(); });
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= m; ++j) {
      const NumberRead read = reader.Read();
      if (read.outcome == ReadOutcome::kNumber) {
        table[i][j] = read.value;
      } else if (read.outcome == ReadOutcome::kEndOfText) {
        table[i][j] = 0;
      } else {
        StopOnValue(read, name, i, j, file.Error());
      }
    }
  }
  if (!file.Close())
    throw FatalStop(kReadFailure, "ошибка закрытия файла «" + Printable(name) +
                                      "»: " + std::strerror(file.Error()));
  Pause(con);
}

}  // namespace ct
