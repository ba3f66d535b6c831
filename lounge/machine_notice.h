// What Enter on the update machine's spot says while the machine is still shut: one line
// in the dialogue box, run as a talk of its own so it opens and closes like the crew's.
#pragma once

#include <span>

#include "lounge/lounge_talk.h"

// A talk number past the crew's, kept for the notice.
constexpr int kMachineShutTalk = kTalkCount;

// The notice's single page, in the current language; no speaker.
std::span<const TalkPage> MachineShutPages();
