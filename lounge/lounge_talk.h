// What the crew say: talk numbers 0..44, each a short run of dialogue pages.
#pragma once

#include <span>
#include <string_view>

class Scene_Lounge;

// Catalogue keys: the words are in the chosen language's catalogue.
struct TalkPage {
  std::string_view speaker;
  std::string_view message;
};

constexpr int kTalkCount = 45;

// The pages of a talk; empty for a number without any.
std::span<const TalkPage> TalkPages(int talk);

// One frame of the lounge's talk: the page count, and the current page handed to the
// dialogue box.
void RunTalk(Scene_Lounge& lounge);
