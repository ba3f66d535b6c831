#include "platform/sdl/single_copy.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The locked descriptor. Every forked child closes its copy at once: the lock belongs
// to the open folder, not to a process, so a child that kept it (SDL shows its
// dialogs from one) would hold the game's lock after the game itself had ended.
int heldFd = -1;

void CloseInForkedChild() {
  if (heldFd >= 0) close(heldFd);
}

LockResult Lock(int fd, std::string* error) {
  int result;
  do {
    result = flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    heldFd = fd;  // stays open on purpose
    pthread_atfork(nullptr, nullptr, CloseInForkedChild);
    return LockResult::Held;
  }
  const int lockError = errno;
  close(fd);
  if (lockError == EWOULDBLOCK) return LockResult::HeldByAnother;
  if (error != nullptr) *error = std::strerror(lockError);
  return LockResult::Failed;
}

}  // namespace

LockResult LockForThisProcess(const std::string& folder, std::string* error) {
  // The folder itself: no file in it can be in the way, made by another user or be a folder.
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  LockResult result = LockResult::Failed;
  if (fd >= 0) {
    result = Lock(fd, error);
  } else if (error != nullptr) {
    *error = std::strerror(errno);
  }
  if (result != LockResult::Failed) return result;
  // NFS locks only what is open for writing, and a folder never is: a file in it then.
  fd = open((folder + "/tiva.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return LockResult::Failed;
  return Lock(fd, error);
}
