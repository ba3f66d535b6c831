#include "platform/sdl/single_copy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

LockResult LockForThisProcess(const std::string& lockPath, std::string* error) {
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error != nullptr) *error = std::strerror(errno);
    return LockResult::Failed;
  }
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return LockResult::Held;  // the descriptor stays open on purpose
  const int lockError = errno;
  close(fd);
  if (lockError == EWOULDBLOCK) return LockResult::HeldByAnother;
  if (error != nullptr) *error = std::strerror(lockError);
  return LockResult::Failed;
}
