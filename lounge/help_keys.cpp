/*
 * Turns the lounge help page's rows and walk labels into text naming the keys as bound now. The
 * walk row uses its pad wording when the pad was used last, and a row or walk outside the handled
 * range gives an empty string.
 */
#include "lounge/help_keys.h"

#include "app/key_help.h"
#include "app/platform.h"

namespace {

// Walk indices for LoungeHelpWalkLetter follow this order: up-left, down-left, down-right,
// up-right.
constexpr Action kWalks[4] = {Action::WalkUpLeft, Action::WalkDownLeft, Action::WalkDownRight,
                              Action::WalkUpRight};

}  // namespace

std::string LoungeHelpKeyLine(int row) {
  switch (row) {
    case 0:
      if (Sys_PadUsedLast() != 0) return KeyHelpText("help.lounge.walk_pad", {Action::WalkUpLeft});
      return KeyHelpText("help.lounge.walk", {kWalks[0], kWalks[1], kWalks[2], kWalks[3]});
    case 1: return KeyHelpText("help.lounge.dodge", {Action::Dodge});
    case 2: return KeyHelpText("help.lounge.act", {Action::Act});
    case 3: return KeyHelpText("help.lounge.skills", {Action::Skill1, Action::Skill2, Action::Skill3});
    default: return {};
  }
}

std::string LoungeHelpWalkLetter(int i, const char* shipped) {
  if (KeysAsShipped({kWalks[0], kWalks[1], kWalks[2], kWalks[3]})) return shipped;
  if (Sys_PadUsedLast() != 0 || i < 0 || i >= 4) return {};
  return BoundName(kWalks[i]);
}
