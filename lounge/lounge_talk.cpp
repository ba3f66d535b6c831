#include "lounge/lounge_talk.h"

#include <array>

#include "app/text.h"
#include "event/dialogue_box.h"
#include "lounge/machine_notice.h"
#include "lounge/scene_lounge.h"

namespace {

constexpr std::string_view kCommander = "speaker.commander";
constexpr std::string_view kCollector = "speaker.collector";
constexpr std::string_view kZozu = "speaker.zozu";
constexpr std::string_view kTiva = "speaker.tiva";

// Every talk's pages, one after another (the words are the catalogues' "talk.page.<index>");
// kTalkSpans says where each talk starts.
constexpr TalkPage kPages[] = {
    {kCollector, "talk.page.0"},  // talk 0  the grumble several collectors share before a mission
    {kCommander, "talk.page.1"},  // talk 1
    {kCollector, "talk.page.2"},  // talk 2
    {kCommander, "talk.page.3"},  // talk 3
    {kCollector, "talk.page.4"},  // talk 4
    {kCollector, "talk.page.5"},  // talk 7
    {kCollector, "talk.page.6"},  // talk 8
    {kCollector, "talk.page.7"},  // talk 9
    {kCollector, "talk.page.8"},  // talk 11
    {kCollector, "talk.page.9"},  // talk 12
    {kZozu, "talk.page.10"},  // talk 13
    {kZozu, "talk.page.11"},  // talk 14
    {kZozu, "talk.page.12"},  // talk 15
    {kZozu, "talk.page.13"},  // talk 16
    {kZozu, "talk.page.14"},  // talk 17
    {kCommander, "talk.page.15"},  // talk 18
    {kCollector, "talk.page.16"},  // talk 19
    {kCollector, "talk.page.17"},  // talk 21
    {kCollector, "talk.page.18"},  // talk 23
    {kCommander, "talk.page.19"},  // talk 24
    {kZozu, "talk.page.20"},  // talk 25
    {kZozu, "talk.page.21"},  // talk 26
    {kZozu, "talk.page.22"},  // talk 27
    {kZozu, "talk.page.23"},  // talk 28
    {kZozu, "talk.page.24"},  // talk 29
    {kTiva, "talk.page.25"},  // talk 29
    {kZozu, "talk.page.26"},  // talk 30
    {kZozu, "talk.page.27"},  // talk 31
    {kZozu, "talk.page.28"},  // talk 32
    {kZozu, "talk.page.29"},  // talk 33
    {kZozu, "talk.page.30"},  // talk 34
    {kZozu, "talk.page.31"},  // talk 35
    {kZozu, "talk.page.32"},  // talk 36
    {kZozu, "talk.page.33"},  // talk 37
    {kZozu, "talk.page.34"},  // talk 38
    {kZozu, "talk.page.35"},  // talk 39
    {kZozu, "talk.page.36"},  // talk 40
    {kZozu, "talk.page.37"},  // talk 41
    {kZozu, "talk.page.38"},  // talk 42
    {kZozu, "talk.page.39"},  // talk 43
    {kZozu, "talk.page.40"},  // talk 44
};

struct TalkSpan {
  int first;
  int count;
};

// Where each talk's pages lie in kPages, by talk number.
constexpr std::array<TalkSpan, kTalkCount> kTalkSpans = {{
    {0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {0, 1},  {0, 1},  {5, 1},  {6, 1},  {7, 1},
    {0, 1},  {8, 1},  {9, 1},  {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1},
    {0, 1},  {17, 1}, {0, 1},  {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 2},
    {26, 1}, {27, 1}, {28, 1}, {29, 1}, {30, 1}, {31, 1}, {32, 1}, {33, 1}, {34, 1}, {35, 1},
    {36, 1}, {37, 1}, {38, 1}, {39, 1}, {40, 1},
}};

static_assert(kTalkSpans.back().first + kTalkSpans.back().count == std::size(kPages),
              "the last talk ends the page table");

}  // namespace

std::span<const TalkPage> TalkPages(int talk) {
  if (talk < 0 || talk >= kTalkCount) return {};
  const TalkSpan& s = kTalkSpans[talk];
  return std::span<const TalkPage>(kPages).subspan(s.first, s.count);
}

void RunTalk(Scene_Lounge& lounge) {
  const std::span<const TalkPage> pages =
      lounge.talkId == kMachineShutTalk ? MachineShutPages() : TalkPages(lounge.talkId);
  lounge.talkLines = static_cast<int>(pages.size());
  if (lounge.talkLine < 0 || lounge.talkLine >= lounge.talkLines) return;
  const TalkPage& page = pages[lounge.talkLine];
  DialogueBox& box = DialogueBox::Instance();
  box.SetSpeaker(Text(page.speaker));
  box.SetMessage(Text(page.message));
}
