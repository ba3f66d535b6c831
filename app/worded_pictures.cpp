/*
 * Keeps the fixed list of pictures with painted words and maps a plain asset path to the chosen
 * language's version. The version's name is the plain path with "_<code>" put before the
 * extension. Any other path, or any path while Japanese is chosen, comes back unchanged.
 */
#include "app/worded_pictures.h"

#include <algorithm>
#include <array>

#include "app/text.h"

namespace {

// Matched as exact strings, so a path must equal one of these character for character to be
// swapped.
constexpr std::array<std::string_view, 21> kWorded = {
    "Images/Title/title.png",
    "Images/Config/Config_BG.png",
    "Images/Battle/Cell0effect.png",
    "Images/Event/jpn/TextImg_tenten.png",
    "Images/Event/jpn/TextImg_tsumaranai.png",
    "Images/Event/jpn/TextImg_kareniha.png",
    "Images/Event/jpn/TextImg_douse.png",
    "Images/Event/jpn/TextImg_doushite.png",
    "Images/Event/jpn/TextImg_zyaa.png",
    "Images/Event/jpn/TextImg_tiva.png",
    "Images/Event/jpn/TextImg_No2_1.png",
    "Images/Event/jpn/TextImg_No2_3.png",
    "Images/Event/jpn/TextImg_No2_4.png",
    "Images/Event/jpn/TextImg_No2_6.png",
    "Images/Event/jpn/TextImg_No2_7.png",
    "Images/Event/jpn/TextImg_No2_8.png",
    "Images/Lounge/stateUpMenu_Disp2_STATUS.png",
    "Images/Lounge/stateUpMenu_Disp2_SKILL.png",
    "Images/Lounge/stateUpMenu_Disp2_PERK.png",
    "Images/Lounge/StateUpMenu_SKILL_textbox.png",
    "Images/Lounge/StateUpMenu_PERK_body2.png",
};

}  // namespace

std::span<const std::string_view> WordedPictures() { return kWorded; }

std::string PicturePath(std::string_view path) {
  if (IsGameLanguage() || std::find(kWorded.begin(), kWorded.end(), path) == kWorded.end()) {
    return std::string(path);
  }
  // For "Images/Title/title.png" with "en" chosen, the last dot splits it into
  // "Images/Title/title" and ".png", which gives "Images/Title/title_en.png".
  const size_t dot = path.rfind('.');
  return std::string(path.substr(0, dot)) + "_" + CurrentLanguage() + std::string(path.substr(dot));
}
