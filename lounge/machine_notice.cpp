#include "lounge/machine_notice.h"

#include "app/text.h"

std::span<const TalkPage> MachineShutPages() {
  // Looked up on every call: the language may change between two visits.
  static TalkPage page;
  page = TalkPage{"", Text("lounge.machine.not_running")};
  return {&page, 1};
}
