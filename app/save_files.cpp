#include "app/save_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include "app/text.h"
#include "app/warn.h"

namespace {

std::string saveRoot;
// Paths whose last write failed and was reported: a player who switches the window
// mode twenty times on a read-only disk needs to hear it once.
std::set<std::string> reported;

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The new contents go into a file without a name until they are whole and on the disk,
// so a killed write leaves nothing behind. Where the file system cannot do that, into
// a file of this process's own, made new: neither may follow a link someone put there.
struct NewFile {
  int fd = -1;
  std::string name;  // empty while the file has none
};

NewFile CreateNewFile(const std::string& path) {
  NewFile file;
  file.fd = open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  if (file.fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return file;
  file.name = path + ".new-" + std::to_string(getpid());
  for (int attempt = 0; attempt < 2; ++attempt) {
    file.fd = open(file.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Left by a killed copy that had the same process number: only a name to remove.
    if (file.fd >= 0 || errno != EEXIST || unlink(file.name.c_str()) != 0) break;
  }
  return file;
}

// Gives the finished file its name beside `path`, ready to be renamed over it.
bool NameNewFile(NewFile& file, const std::string& path) {
  if (!file.name.empty()) return true;
  const std::string fdPath = "/proc/self/fd/" + std::to_string(file.fd);
  const std::string name = path + ".new";
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (linkat(AT_FDCWD, fdPath.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.name = name;
      return true;
    }
    // Whatever lies at the name (a leftover, a link) is removed, never followed.
    if (errno != EEXIST || unlink(name.c_str()) != 0) return false;
  }
  return false;
}

// Makes the rename itself survive a power cut.
bool SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  const int error = errno;
  close(fd);
  errno = error;
  return synced;
}

void ReportOnce(const std::string& path, const char* key, int error) {
  if (!reported.insert(path).second) return;
  WarnText(key, {path, std::strerror(error)});
}

}  // namespace

void SetSaveRoot(const std::string& folder) { saveRoot = folder; }

std::string SaveFilePath(const char* name) {
  if (saveRoot.empty()) return name;
  return saveRoot.back() == '/' ? saveRoot + name : saveRoot + "/" + name;
}

bool ReadFileSafely(const std::string& path, size_t limit, std::vector<uint8_t>* bytes, std::string* error) {
  error->clear();
  // Not waiting for a writer when the name is a FIFO, nor for a device.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) *error = std::strerror(errno);
    return false;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *error = Text("error.file.not_regular");
    close(fd);
    return false;
  }
  bytes->resize(limit);
  size_t got = 0;
  while (got < limit) {
    const ssize_t n = read(fd, bytes->data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) *error = std::strerror(errno);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes->resize(got);
  return error->empty();
}

bool ReplaceFileSafely(const std::string& path, const uint8_t* bytes, size_t size) {
  constexpr const char* kNotWritten = "error.file.not_written";
  NewFile file = CreateNewFile(path);
  if (file.fd < 0) {
    ReportOnce(path, kNotWritten, errno);
    return false;
  }
  bool ok = WriteAll(file.fd, bytes, size) && fsync(file.fd) == 0 && NameNewFile(file, path);
  int error = errno;
  if (close(file.fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(file.name.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    if (!file.name.empty()) unlink(file.name.c_str());
    ReportOnce(path, kNotWritten, error);
    return false;
  }
  if (!SyncFolder(FolderOf(path))) {
    ReportOnce(path, "error.file.not_flushed", errno);
    return false;
  }
  reported.erase(path);
  return true;
}
