// Every text of every catalogue, measured with the game's own fonts against the space it is
// drawn in: a translation that runs out of its box, over a neighbour or off the screen
// fails here with its key and language, not in front of a player.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/controls.h"
#include "app/platform.h"
#include "app/text.h"
#include "app/text_catalogue.h"
#include "event/dialogue_box.h"
#include "platform/sdl/key_map.h"
#include "tests/platform_sdl/sdl_fixture.h"

namespace {

enum class Face { Black, Medium };  // the default font (Font_DrawDefault) is Black at 16

enum class Place {
  Left,      // starts at x; ends by `right`
  Centred,   // keeps the centre the Japanese text has when it starts at x
  Around,    // centred on x (the asset generator's pictures)
  Dialogue,  // the story's and the crew's pages: two lines a part of the dialogue box
  Speaker,   // the name in the dialogue box's tab
  Column,    // written downwards a character a line: at most `right` characters
  Free,      // a dialog or a terminal wraps it
};

// What each "{}" of a text holds when it is drawn, at its widest.
enum class Fill {
  None,     // the text has no "{}"
  Chapter,  // a chapter's number, up to 20
  Figures,  // the frame-time overlay's counts, up to four digits
  Name,     // one bound key's or pad button's name, the widest there is
  Keypad,   // a key each: the numeric keypad's, as a player who moves the walks there binds them
  Names,    // a key each as for Keypad, or a pad button each (the widest, a different one each)
  Stick,    // the pad's stick, which the walks are on
};

struct Box {
  std::string_view prefix;  // the keys it holds: this one, or every key under it
  Face face;
  int size;
  Place place;
  int x;
  int left;
  int right;
  Fill fill = Fill::None;
};

constexpr Face B = Face::Black;
constexpr Face M = Face::Medium;
using P = Place;
using F = Fill;

const std::vector<std::string> kKeypad = {"Keypad7", "Keypad1", "Keypad3", "Keypad9"};

// Where each text is drawn, from the scenes' drawing code and the pack's pictures.
constexpr Box kBoxes[] = {
    // the Language row's value on the options' second page
    {"language.name", B, 30, P::Left, 720, 0, 1200},
    {"speaker.", B, 20, P::Speaker, 140, 40, 240},
    {"event.", M, 20, P::Dialogue, 30, 0, 1260},
    {"event.skip_prompt", B, 15, P::Left, 0, 0, 400},
    {"event.skip_prompt.bound", B, 15, P::Left, 0, 0, 400, F::Name},
    {"talk.page.", M, 20, P::Dialogue, 30, 0, 1260},
    // title: the menu shows through a window from x 418 to 822
    {"title.menu.gamestart", B, 40, P::Left, 500, 0, 822},
    {"title.menu.options", B, 40, P::Left, 539, 0, 822},
    {"title.menu.credit", B, 40, P::Left, 556, 0, 822},
    {"title.menu.exit", B, 40, P::Left, 590, 0, 822},
    {"title.menu.newgame", B, 40, P::Left, 530, 0, 822},
    {"title.menu.chapter", B, 40, P::Left, 534, 0, 822},
    {"title.chapter.row", B, 40, P::Left, 523, 0, 822, F::Chapter},
    {"title.continue", B, 40, P::Left, 528, 0, 822},
    {"title.demo", B, 40, P::Left, 10, 0, 400},
    {"title.notice.chapter", B, 20, P::Centred, 473, 400, 880},
    // the NEWGAME question and the unreadable-save notice: lines from x 420 in that frame
    {"title.newgame_confirm", B, 20, P::Left, 420, 0, 880},
    {"title.newgame_confirm.", B, 20, P::Left, 420, 0, 880},
    {"title.save_unreadable", B, 20, P::Left, 420, 0, 880},
    {"title.save_unreadable.", B, 20, P::Left, 420, 0, 880},
    // options
    {"options.title", B, 80, P::Left, 440, 0, 1220},
    {"options.bgm", B, 60, P::Left, 125, 0, 1220},
    {"options.window", B, 30, P::Left, 355, 0, 735},
    {"options.fullscreen", B, 30, P::Left, 755, 0, 1200},
    {"options.more", B, 30, P::Left, 540, 0, 1200},
    // the second page: a label ends inside its highlight (to 640), a value starts at 720
    // and ends at the panel's edge
    {"options.back_up", B, 30, P::Left, 200, 0, 1200},
    {"options.effects_volume", B, 30, P::Left, 200, 0, 640},
    {"options.keys", B, 30, P::Left, 200, 0, 640},
    {"options.window_size", B, 30, P::Left, 200, 0, 640},
    {"options.frame_time", B, 30, P::Left, 200, 0, 640},
    {"options.offscreen_arrows", B, 30, P::Left, 200, 0, 640},
    {"options.language", B, 30, P::Left, 200, 0, 640},
    {"options.keys_open", B, 30, P::Left, 720, 0, 1200},
    {"options.window_size.", B, 30, P::Left, 720, 0, 1200},
    {"options.on", B, 30, P::Left, 720, 0, 1200},
    {"options.off", B, 30, P::Left, 720, 0, 1200},
    // the Keys page: actions from 150 to the key column at 620, keys to the pad column at
    // 900, pad buttons to the highlight's end at 1160
    {"keys.title", B, 80, P::Left, 440, 0, 1220},
    {"keys.column.key", B, 30, P::Left, 620, 0, 900},
    {"keys.column.pad", B, 30, P::Left, 900, 0, 1160},
    {"keys.action.", B, 30, P::Left, 150, 0, 620},
    {"keys.reset", B, 30, P::Left, 150, 0, 1160},
    {"keys.pad.", B, 30, P::Left, 900, 0, 1160},
    {"keys.help", B, 30, P::Left, 150, 0, 1200},
    {"keys.waiting", B, 30, P::Left, 150, 0, 1200},
    // the frame-time overlay: the default font on a plate from 860 to the screen's edge
    {"overlay.frame_time", B, 16, P::Left, 870, 0, 1280, F::Figures},
    // credits: a large word ends before the small line beside it
    {"credit.music", B, 50, P::Left, 100, 0, 1280},
    {"credit.music.by", B, 80, P::Left, 200, 0, 400},
    {"credit.music.note", B, 30, P::Left, 400, 0, 1280},
    {"credit.other", B, 50, P::Left, 100, 0, 270},
    {"credit.other.subtitle", B, 30, P::Left, 270, 0, 1280},
    {"credit.other.by", B, 80, P::Left, 200, 0, 480},
    {"credit.other.note", B, 30, P::Left, 480, 0, 1280},
    {"credit.fonts", B, 30, P::Left, 100, 0, 1280},
    {"credit.fonts.licence", B, 30, P::Left, 100, 0, 1280},
    // lounge: the pause bars end at 800, the question frame spans 386 to 894 (inside 400
    // to 880), the help's first two lines end before the walking figure
    {"lounge.pause.", B, 80, P::Left, 147, 0, 800},
    {"lounge.ask.site", B, 25, P::Centred, 490, 400, 880},
    {"lounge.ask.intercept", B, 25, P::Centred, 500, 400, 880},
    {"lounge.ask.base", B, 25, P::Centred, 460, 400, 880},
    {"lounge.ask.foreboding", B, 25, P::Centred, 520, 400, 880},
    {"lounge.ask.rest", B, 25, P::Centred, 560, 400, 880},
    {"lounge.ask.rest", B, 30, P::Centred, 550, 400, 880},
    {"lounge.yes", B, 30, P::Left, 558, 0, 650},
    {"lounge.no", B, 30, P::Left, 682, 0, 880},
    {"lounge.help.title", B, 80, P::Centred, 460, 40, 1240},
    {"lounge.help.move", B, 30, P::Left, 200, 0, 900},
    {"lounge.help.dodge", B, 30, P::Left, 200, 0, 900},
    {"lounge.help.act", B, 30, P::Left, 200, 0, 1240},
    {"lounge.help.skills", B, 30, P::Left, 200, 0, 1240},
    // the same lines naming the keys bound now, or the pad's buttons
    {"help.lounge.walk", B, 30, P::Left, 200, 0, 900, F::Keypad},
    {"help.lounge.walk_pad", B, 30, P::Left, 200, 0, 900, F::Stick},
    {"help.lounge.dodge", B, 30, P::Left, 200, 0, 900, F::Name},
    {"help.lounge.act", B, 30, P::Left, 200, 0, 1240, F::Name},
    {"help.lounge.skills", B, 30, P::Left, 200, 0, 1240, F::Names},
    {"lounge.machine.not_running", M, 20, P::Dialogue, 30, 0, 1260},  // a talk's page
    // the machine
    {"machine.magcells", B, 20, P::Left, 110, 0, 420},
    {"machine.magcells", B, 20, P::Left, 970, 0, 1230},
    {"machine.magcells", B, 20, P::Left, 850, 0, 1060},
    {"machine.magcells", B, 20, P::Centred, 708, 682, 800},
    {"machine.level", B, 20, P::Centred, 718, 682, 780},
    {"machine.max", B, 15, P::Left, 730, 0, 780},
    {"machine.status.hp", B, 30, P::Centred, 530, 450, 680},
    {"machine.status.sp", B, 30, P::Centred, 530, 450, 680},
    {"machine.status.attack", B, 30, P::Centred, 490, 450, 680},
    {"machine.status.speed", B, 30, P::Centred, 500, 450, 680},
    {"machine.skill.power", B, 20, P::Left, 970, 0, 1230},
    {"machine.skill.sp", B, 20, P::Left, 970, 0, 1230},
    {"machine.skill.note.", M, 16, P::Left, 960, 0, 1235},
    {"skill.description.", M, 16, P::Left, 960, 0, 1235},  // under the notes
    {"skill.name.", M, 16, P::Around, 821, 696, 946},
    {"skill.name.", M, 16, P::Around, 571, 485, 690},
    {"skill.name.", B, 20, P::Around, 0, -125, 140},  // a battle slot, around its centre
    {"perk.name.", B, 20, P::Around, 740, 556, 924},
    {"perk.name.", M, 16, P::Around, 608, 500, 720},
    {"perk.description.", M, 16, P::Left, 480, 0, 1190},
    // the battle
    {"battle.pause.", M, 20, P::Centred, 600, 400, 880},
    {"battle.gameover.title", M, 30, P::Centred, 505, 300, 980},
    {"battle.gameover.restart", B, 20, P::Centred, 470, 300, 720},
    {"battle.gameover.exit", B, 20, P::Centred, 750, 720, 980},
    {"battle.help.title", B, 80, P::Centred, 540, 40, 1240},
    {"battle.help.rule.", B, 20, P::Left, 200, 0, 880},
    {"battle.help.marker.counter", M, 15, P::Centred, 1050, 1000, 1240},
    {"battle.help.marker.break", M, 15, P::Centred, 1050, 1000, 1240},
    {"battle.help.marker.guard", M, 15, P::Centred, 910, 840, 1000},
    {"battle.help.marker.none", M, 15, P::Centred, 910, 840, 1000},
    {"battle.help.item.hp", B, 20, P::Left, 230, 0, 620},
    {"battle.help.item.sp", B, 20, P::Left, 230, 0, 620},
    {"battle.help.item.attack", B, 20, P::Left, 670, 0, 1240},
    {"battle.help.item.speed", B, 20, P::Left, 670, 0, 1240},
    {"battle.help.magcells.", B, 20, P::Left, 200, 0, 1240},
    {"hud.magcells", B, 20, P::Left, 13, 0, 112},
    {"battle.popup.dodge", B, 20, P::Left, -40, -100, 200},  // from the dodging player
    {"message.", M, 20, P::Free, 0, 0, 0},
    // Standard error's and the desktop dialogs' texts: a terminal or the desktop draws them
    // in its own font, never the game's, so there is no box of the game's to measure.
    {"error.", M, 20, P::Free, 0, 0, 0},
    {"cli.", M, 20, P::Free, 0, 0, 0},
    // words in pictures
    {"picture.title.subtitle", M, 30, P::Around, 640, 420, 860},
    {"picture.title.keys", M, 22, P::Around, 640, 100, 1180},
    {"picture.options.screen", M, 30, P::Left, 120, 0, 340},
    {"picture.options.keys", M, 22, P::Around, 640, 80, 1200},
    {"picture.cell_alarm", B, 30, P::Around, 640, 20, 1260},
    {"picture.text_image.", M, 72, P::Around, 640, 20, 1260},
    {"picture.machine.tab.", M, 18, P::Around, 250, 150, 350},
    {"picture.machine.slots", M, 18, P::Around, 571, 455, 690},
    {"picture.machine.slots.down", M, 16, P::Column, 0, 0, 5},
};

std::vector<const Box*> BoxesOf(std::string_view key) {
  std::vector<const Box*> found;
  size_t longest = 0;
  for (const Box& box : kBoxes) {
    const bool under = box.prefix.back() == '.' ? key.substr(0, box.prefix.size()) == box.prefix : key == box.prefix;
    if (!under || box.prefix.size() < longest) continue;
    if (box.prefix.size() > longest) found.clear();
    longest = box.prefix.size();
    found.push_back(&box);
  }
  return found;
}

std::vector<std::string> Split(std::string_view text, char at) {
  std::vector<std::string> parts;
  size_t begin = 0;
  for (size_t end; (end = text.find(at, begin)) != std::string_view::npos; begin = end + 1) {
    parts.emplace_back(text.substr(begin, end - begin));
  }
  parts.emplace_back(text.substr(begin));
  return parts;
}

// The UTF-8 bytes of the characters that fill the first `bytes` bytes of the old code page.
size_t PrefixOfWidth(std::string_view text, int bytes) {
  size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (DoubleByteWidth(text.substr(0, at + length)) > bytes) break;
    at += length;
  }
  return at;
}

class TextFit : public SdlTest {
 protected:
  int Font(Face face, int size) {
    const auto key = std::make_pair(face, size);
    auto it = fonts.find(key);
    if (it == fonts.end()) {
      it = fonts.emplace(key, Font_Create(face == Face::Black ? "M+ 1c black" : "M+ 1c medium", size, 10, 2)).first;
    }
    return it->second;
  }

  // Empty when the text fits however its "{}" are filled; otherwise what is wrong.
  std::string Check(const Box& box, int language, std::string_view key) {
    const std::string text = TextIn(language, key);
    if (box.fill == Fill::None && box.place != Place::Free && text.find("{}") != std::string::npos) {
      return "a \"{}\" that nothing fills here; say in kBoxes what it holds";
    }
    for (const std::string& filled : Filled(box, language, text)) {
      std::string fault = CheckFilled(box, language, key, filled);
      if (!fault.empty()) return "as \"" + filled + "\" it " + fault;
    }
    return {};
  }

  // The text with its "{}" filled in each way the game may fill them.
  std::vector<std::string> Filled(const Box& box, int language, const std::string& text) {
    const int font = Font(box.face, box.size);
    switch (box.fill) {
      case Fill::None:
        return {text};
      case Fill::Chapter:
        return {FillIn(text, {"20"})};
      case Fill::Figures:
        return {FillIn(text, {"9999"})};
      case Fill::Stick:
        return {FillIn(text, {TextIn(language, "keys.pad.stick")})};
      case Fill::Name:
        return {FillIn(text, WidestFirst(KeyNames(), font)), FillIn(text, WidestFirst(PadNames(language), font))};
      case Fill::Keypad:
        return {FillIn(text, kKeypad)};
      case Fill::Names:
        return {FillIn(text, kKeypad), FillIn(text, WidestFirst(PadNames(language), font))};
    }
    return {};
  }

  // The n-th "{}" takes the n-th name (the last one again when they run out).
  static std::string FillIn(const std::string& text, const std::vector<std::string>& names) {
    std::string out;
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "{}") == 0) {
        out += names[std::min(n++, names.size() - 1)];
        ++i;
      } else {
        out += text[i];
      }
    }
    return out;
  }

  std::vector<std::string> WidestFirst(std::vector<std::string> names, int font) {
    std::stable_sort(names.begin(), names.end(), [font](const std::string& a, const std::string& b) {
      return Font_Width(a.c_str(), font) > Font_Width(b.c_str(), font);
    });
    return names;
  }

  // Every key a player may bind, by the names the help shows (Sys_KeyName's).
  static std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    for (const auto* e = sdl_backend::KeyTableBegin(); e != sdl_backend::KeyTableEnd(); ++e) {
      if (!KeyReserved(e->key)) names.emplace_back(e->name);
    }
    return names;
  }

  // The pad buttons' names (BoundPadName's), the stick aside: no action but the walks is on it.
  static std::vector<std::string> PadNames(int language) {
    std::vector<std::string> names;
    const TextCatalogue& catalogue = kTextCatalogues[0];
    for (size_t i = 0; i < catalogue.count; ++i) {
      const std::string_view key = catalogue.entries[i].key;
      if (key.starts_with("keys.pad.") && key != "keys.pad.stick") names.emplace_back(TextIn(language, key));
    }
    return names;
  }

  std::string CheckFilled(const Box& box, int language, std::string_view key, const std::string& text) {
    const int font = Font(box.face, box.size);
    const int width = Font_Width(text.c_str(), font);
    const auto fits = [&](int x, int w) -> std::string {
      if (x >= box.left && x + w <= box.right) return {};
      return "spans " + std::to_string(x) + ".." + std::to_string(x + w) + ", the box " + std::to_string(box.left) +
             ".." + std::to_string(box.right);
    };
    switch (box.place) {
      case Place::Left:
        return fits(box.x, width);
      case Place::Centred: {
        const int japanese = Font_Width(TextIn(0, key), font);
        return fits(language == 0 ? box.x : box.x + (japanese - width) / 2, width);
      }
      case Place::Around:
        return fits(box.x - width / 2, width);
      case Place::Speaker:
        return fits(box.x - DoubleByteWidth(text) / 2 * 10, width);
      case Place::Column: {
        int characters = 0;
        for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
        return characters <= box.right ? std::string() : std::to_string(characters) + " characters";
      }
      case Place::Dialogue:
        return CheckPage(box, language, text, font);
      case Place::Free:
        return {};
    }
    return "no such place";
  }

  // Each part of a page (form feeds split it, outside Japanese) in two lines of the box.
  static std::string CheckPage(const Box& box, int language, std::string_view text, int font) {
    const std::vector<std::string> parts =
        language == 0 ? std::vector<std::string>{std::string(text)} : Split(text, '\f');
    for (const std::string& part : parts) {
      if (part.empty()) return "an empty part";
      const int breakAt = DialogueLineBreak(part, language != 0);
      const size_t second = PrefixOfWidth(part, breakAt);
      const std::string line1 = part.substr(0, second);
      const std::string line2 = part.substr(second);
      if (DoubleByteWidth(line2) > DialogueBox::kLineBytes) return "more than two lines: \"" + line2 + "\"";
      for (const std::string& line : {line1, line2}) {
        const int w = Font_Width(line.c_str(), font);
        if (box.x + w > box.right) return "the line \"" + line + "\" is " + std::to_string(w) + " pixels wide";
      }
    }
    return {};
  }

  std::map<std::pair<Face, int>, int> fonts;
};

TEST_F(TextFit, EveryTextOfEveryLanguageFitsWhereItIsDrawn) {
  if (!InstallMplus()) GTEST_SKIP() << "fonts-mplus is not installed";
  int measured = 0;
  for (int language = 0; language < kTextCatalogueCount; ++language) {
    const TextCatalogue& catalogue = kTextCatalogues[language];
    for (size_t i = 0; i < catalogue.count; ++i) {
      const std::string_view key = catalogue.entries[i].key;
      const std::vector<const Box*> boxes = BoxesOf(key);
      if (boxes.empty()) {
        ADD_FAILURE() << key << ": no box known for it; add where it is drawn to kBoxes";
        continue;
      }
      for (const Box* box : boxes) {
        const std::string fault = Check(*box, language, key);
        EXPECT_TRUE(fault.empty()) << catalogue.code << " " << key << " \"" << TextIn(language, key) << "\": " << fault;
        ++measured;
      }
    }
  }
  EXPECT_GT(measured, 600);
}

// The measure itself: a line that is too long, a page of three lines and a name that
// leaves its tab are caught, so a pass above means something.
TEST_F(TextFit, CatchesWhatDoesNotFit) {
  if (!InstallMplus()) GTEST_SKIP() << "fonts-mplus is not installed";
  const int font = Font(Face::Medium, 20);
  const Box page{"", M, 20, P::Dialogue, 30, 0, 1260};
  const std::string word = "Collector ";
  std::string twoLines, threeLines;
  for (int i = 0; i < 18; ++i) twoLines += word;
  for (int i = 0; i < 24; ++i) threeLines += word;
  EXPECT_EQ(CheckPage(page, 1, twoLines, font), "");
  EXPECT_NE(CheckPage(page, 1, threeLines, font), "");
  // Split by a form feed, the same words are two parts of two lines each.
  EXPECT_EQ(CheckPage(page, 1, twoLines + "\f" + twoLines, font), "");
  // Capitals are wider than the code page's byte counting allows for.
  EXPECT_NE(CheckPage(page, 1, std::string(106, 'W'), font), "");
}

// The fills: each "{}" takes a name of its own, a single name is the widest a player may
// bind, and a "{}" the table says nothing of fails rather than passing as two braces.
TEST_F(TextFit, FillsEachPlaceholderAtItsWidest) {
  if (!InstallMplus()) GTEST_SKIP() << "fonts-mplus is not installed";
  EXPECT_EQ(FillIn("{}, {}, {}", {"Q", "Keypad7"}), "Q, Keypad7, Keypad7");
  const int font = Font(Face::Black, 30);
  const Box box{"", B, 30, P::Left, 0, 0, 1280, F::Name};
  const std::vector<std::string> filled = Filled(box, 1, "{}");
  ASSERT_EQ(filled.size(), 2u);
  for (const std::string& name : KeyNames()) {
    EXPECT_GE(Font_Width(filled[0].c_str(), font), Font_Width(name.c_str(), font)) << name;
  }
  for (const std::string& name : PadNames(1)) {
    EXPECT_GE(Font_Width(filled[1].c_str(), font), Font_Width(name.c_str(), font)) << name;
  }
  const Box unfilled{"title.chapter.row", B, 40, P::Left, 523, 0, 822};
  EXPECT_NE(Check(unfilled, 0, "title.chapter.row"), "");
}

}  // namespace
