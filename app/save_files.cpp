#include "app/save_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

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

// Makes the rename itself survive a power cut.
bool SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = fsync(fd) == 0;
  close(fd);
  return synced;
}

void ReportOnce(const std::string& path, int error) {
  if (!reported.insert(path).second) return;
  std::fprintf(stderr, "tiva: cannot write %s (%s); the file on disk keeps its old contents.\n", path.c_str(),
               std::strerror(error));
}

}  // namespace

void SetSaveRoot(const std::string& folder) { saveRoot = folder; }

std::string SaveFilePath(const char* name) {
  if (saveRoot.empty()) return name;
  return saveRoot.back() == '/' ? saveRoot + name : saveRoot + "/" + name;
}

bool ReplaceFileSafely(const std::string& path, const uint8_t* bytes, size_t size) {
  const std::string temp = path + ".new";
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    ReportOnce(path, errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes, size) && fsync(fd) == 0;
  int error = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    ReportOnce(path, error);
    return false;
  }
  SyncFolder(FolderOf(path));
  reported.erase(path);
  return true;
}
