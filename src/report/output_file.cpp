#include "report/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/utf8.h"

namespace ct {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  throw OutputFailure{"cannot write '" + Printable(path) + "': " + why};
}

[[noreturn]] void Fail(const std::string& path, int error) {
  Fail(path, std::strerror(error));
}

// Why a file that is there but is no regular file cannot take the picture.
std::string Refusal(mode_t mode, bool through_link) {
  const std::string it = through_link ? "it is a link to " : "it is ";
  if (S_ISDIR(mode)) return it + "a folder";
  const char* kind = S_ISCHR(mode)    ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISFIFO(mode) ? "a FIFO"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "a special file";
  return it + kind + ", not a regular file";
}

// The folder part of a name with its last slash ("" for a name in the current folder).
std::string FolderOf(const std::string& name) {
  return name.substr(0, name.rfind('/') + 1);
}

// The name that `path` leads to after every link in its last place, each read as the
// system reads it: relative to the folder the link stands in. A name that is no link, or
// names nothing yet, is itself.
std::string Followed(const std::string& path) {
  std::string name = path;
  for (int links = 0; links < 40; ++links) {
    struct stat st {};
    if (::lstat(name.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return name;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(name.c_str(), target, sizeof target);
    if (length < 0) Fail(path, errno);
    if (static_cast<std::size_t>(length) == sizeof target) Fail(path, ENAMETOOLONG);
    const std::string link(target, static_cast<std::size_t>(length));
    name = !link.empty() && link.front() == '/' ? link : FolderOf(name) + link;
  }
  Fail(path, ELOOP);
}

// The temporary file's name beside `name`: hidden, and within the folder's limit on the
// length of a name however long the last part of `name` is; a cut falls between two
// UTF-8 characters.
std::string TemporaryPattern(const std::string& name) {
  const std::string folder = FolderOf(name);
  const std::string last = name.substr(folder.size());
  const long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const std::size_t longest = static_cast<std::size_t>(limit > 0 ? limit : NAME_MAX);
  const std::string dot = ".", suffix = ".XXXXXX";
  std::size_t keep = std::min(last.size(), longest - dot.size() - suffix.size());
  while (keep > 0 && keep < last.size() && (static_cast<unsigned char>(last[keep]) & 0xC0) == 0x80)
    --keep;
  return folder + dot + last.substr(0, keep) + suffix;
}

// Only root may give a file away; anyone may give it one of their own groups. What is not
// allowed stays as on any new file: the writer's own.
int KeepOwner(int fd, const struct stat& old) {
  if (::fchown(fd, old.st_uid, old.st_gid) == 0) return 0;
  if (errno != EPERM) return errno;
  if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0 || errno == EPERM) return 0;
  return errno;
}

bool WriteAll(int fd, const std::string& contents) {
  std::size_t done = 0;
  while (done < contents.size()) {
    const ssize_t wrote = ::write(fd, contents.data() + done, contents.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// After the rename the folder holds the new name; a crash before its own sync could
// still bring back the old file, which is whole as well, so a failure here costs nothing.
void SyncFolder(const std::string& name) {
  const std::string folder = FolderOf(name);
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void WriteWholeFile(const std::string& path, const std::string& contents) {
  // The system follows the links here, and refuses those it may not follow (another
  // user's link in a shared folder such as /tmp).
  struct stat old {};
  const bool exists = ::stat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) Fail(path, errno);
  struct stat named {};
  const bool link = ::lstat(path.c_str(), &named) == 0 && S_ISLNK(named.st_mode);
  if (exists && !S_ISREG(old.st_mode)) Fail(path, Refusal(old.st_mode, link));

  const std::string target = Followed(path);
  if (exists) {
    // The walk by name must come to the very file the system found; otherwise a name on
    // the way changed in between, and the rename could replace a file never checked.
    struct stat reached {};
    if (::lstat(target.c_str(), &reached) != 0 || !S_ISREG(reached.st_mode) ||
        reached.st_dev != old.st_dev || reached.st_ino != old.st_ino)
      Fail(path, "it changed while it was being replaced");
    // Replacing is writing: a file its owner made read-only stays as it is.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) Fail(path, errno);
  }

  std::string pattern = TemporaryPattern(target);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) Fail(path, errno);
  const std::string temporary(name.data());
  // mkstemp makes the file private: a replaced file gets back its owner, group and mode
  // (the owner first, since a change of owner clears the set-ID bits), a new one the mode
  // any new file would get.
  mode_t mode = old.st_mode & 07777;
  if (!exists) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  int error = exists ? KeepOwner(fd, old) : 0;
  errno = 0;
  if (error == 0 && (::fchmod(fd, mode) != 0 || !WriteAll(fd, contents) || ::fsync(fd) != 0))
    error = errno ? errno : EIO;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    Fail(path, error);
  }
  SyncFolder(target);
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first {
  }, second{};
  return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

}  // namespace ct
