// The one list of every file in the generated picture and sound pack: its path, its size
// or cell grid, and what it shows. The generator paints from it and the tests check it.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace assetpack {

// How an entry is painted or synthesised; `variant` picks colours or contents within a look.
enum class Look {
  // screens and menus
  Black, TitleScreen, TitleMarker, ConfigBackground, ConfigBar, ConfigPoint, RestMessage, MenuBars,
  // The enumerators have no explicit values, so their numbers follow declaration order; entries
  // name them directly. Where two entries share a look, the variant tells them apart. For example,
  // the STATUS, SKILL and PERK machine tabs all use MachineTab with variants 0, 1 and 2.
  HelpFrame, HelpBody, TextBox, Reminiscence, CellAlarm, TextImage,
  MachineBase, MachineBar, MachineMain, MachineDisp, MachineTab, MachineTabHighlight,
  // ListArrowUp and ListArrowDown each serve two lists: variant 0 is used for the skill list
  // arrows and variant 1 for the perk list arrows.
  StatusRows, StatusMarker, SkillBody, SkillSlotMarker, SkillRow, SkillRowMarker, ListArrowUp,
  ListArrowDown, PerkBody, PerkSlots, PerkDescription, PerkRow, PerkSlotMarker, PerkRowMarker,
  // status display
  HudPanel, HudFrame, HudGauge, SkillBar, SkillBarHighlight, CellBox, EnemyGauge,
  // areas
  SpaceBackdrop, FogStrip, FloorTileBase, FloorTileTop, LoungeFloor, LoungeLights, WallPanels,
  RestGlow, WallBar, FloorMark, Sparkle, LabRoom, LabScreens, LabMachine, LabLamp, LabRamp, LabBoard,
  // FinalFieldLayer variants follow the Parts file numbers (1, 2 and 4 to 9); number 3 is missing
  // because Parts3 is a FinalSparks sheet instead.
  MemoryRoom, MemoryObjects, FinalField, FinalFieldLayer, FinalSparks, DeckRoom, DeckWindow,
  DeckOverlay, GatePortal, MachineProp, MachinePanels, RestDoor, PropSmall,
  // characters and attacks
  PlayerBody, PlayerAttack, Npc, Enemy, DownCells, MarkerCells, BarrierCells, ItemIcon,
  // HitSpark variants 1 to 14 match the damaged_effect file numbers. Burst is shared: variants 2
  // and 3 are the effect sheets, and 6 to 10 are add-on sheets of enemy kinds 6 and 9.
  CollectCell, Arrow, Bullet, DamageFloor, MagicCircle, FireBurst, Pillar, HitSpark, Burst,
  // EnemyAttack variants are attack-object kind numbers with gaps (3 to 14, 16, 18, 19). OrbCells
  // variants 0 to 2 are the three orb colours.
  OrbCells, EnemyAttack,
  // battle guides
  SideMarks, EdgeArrow,
  // sounds
  Music, SoundEffect,
};

// Image entries use the cell-grid fields; Sound entries come from Snd with every grid field zero.
enum class Kind { Image, Sound };

// The helpers below fill these fields positionally, in declaration order: path, kind, cells,
// columns, rows, cellW, cellH, look, variant and shows. Reordering or inserting a field before
// `shows` changes what each helper sets. The two trailing fields fall back to their defaults.
struct Entry {
  // Relative to the data folder. For catalogue entries it views a string literal, so it stays
  // valid for the whole run; worded paths are built as new strings by WordedPath.
  std::string_view path;
  Kind kind;
  // Images: the sheet is columns x rows cells of cellW x cellH (a single picture is 1 x 1);
  // `cells` is how many of them the game cuts out.
  int cells, columns, rows, cellW, cellH;
  // With `variant`, picks the painting or synthesis recipe. Several entries can share both values
  // and then differ only in path; for example, each floor-tile edge sheet pairs FloorTileTop with
  // its own variant.
  Look look;
  // For images, a colour or content choice within the look. For sounds, an Se value, and the same
  // Se may appear on several files: SeFireLoop serves both the caster loop and the summoned-flame
  // sound.
  int variant;
  // A short human description of what the entry shows, including screen placements; nothing in the
  // entry's layout arithmetic reads it.
  std::string_view shows;
  // Words are painted in: the game's own language at `path`, every other language the game
  // has at a sibling path (WordedPath) the game loads when that language is chosen.
  bool words = false;
  // Left at 0 by every catalogue helper; Worded only sets `words`, so the painting code changes
  // this on its own working copy.
  int language = 0;  // while painting: the index of the language the words are in

  // Full sheet size in pixels. The Player sheet is 4 x 64 = 256 wide and 5 x 64 = 320 high, and a
  // single picture is just its own size; sounds give 0 x 0.
  constexpr int Width() const { return columns * cellW; }
  constexpr int Height() const { return rows * cellH; }
};

// A one-cell picture: the grid is 1 x 1 with the picture's size as the cell size, so Width and
// Height return w and h. `words` and `language` keep their defaults because the brace list stops
// before them.
constexpr Entry Pic(std::string_view path, int w, int h, Look look, int variant, std::string_view shows) {
  return {path, Kind::Image, 1, 1, 1, w, h, look, variant, shows};
}
// Arguments go cells, columns, rows, then cell width and height. GUI_enemygauge is 3 cells in 1
// column and 3 rows of 128 x 32, a 128 x 96 sheet.
constexpr Entry Sheet(std::string_view path, int cells, int columns, int rows, int cw, int ch, Look look,
                      int variant, std::string_view shows) {
  return {path, Kind::Image, cells, columns, rows, cw, ch, look, variant, shows};
}
// Takes the entry by value and returns the changed copy, so it can wrap Pic or Sheet inside the
// constexpr catalogue.
constexpr Entry Worded(Entry e) {
  e.words = true;
  return e;
}
// Where a worded picture's words are in the language with this code: "a/b_en.png".
inline std::string WordedPath(std::string_view path, std::string_view code) {
  // Inserts "_" and the code before the last dot: "a/b.png" with "en" gives "a/b_en.png". rfind
  // keeps dots in folder names from being used. A path with no dot gives npos, and substr(npos)
  // then throws std::out_of_range.
  const size_t dot = path.rfind('.');
  return std::string(path.substr(0, dot)) + "_" + std::string(code) + std::string(path.substr(dot));
}
// cells, columns, rows and the cell size are all 0, so Width and Height report 0 and no grid is
// cut.
constexpr Entry Snd(std::string_view path, Look look, int variant, std::string_view shows) {
  return {path, Kind::Sound, 0, 0, 0, 0, 0, look, variant, shows};
}

// Sound effect variants (the synthesiser's recipes).
enum Se : int {
  // An unscoped enum with int storage, so the values convert straight into Entry::variant. They
  // count from 0 in declaration order (SeStep 0, SeWhoosh 1, …), so inserting a name mid-list
  // renumbers every later one.
  SeStep, SeWhoosh, SeDoor, SeAlarm, SeWake, SeWake2, SeWhiteout, SeCursor, SeDecide, SeText,
  SeHitStrike, SeHitFire1, SeHitFire2, SeHitLight, SeHitWind, SeBreak, SeDown, SeCollect, SeItem,
  SeSwing, SeRefused, SeCurse, SeMiniFire, SeTower, SeBullet, SeArrow, SeFloorHum, SeCircle,
  SeStrikeLow, SeFireLoop, SeStomp, SeSlam, SeImpact, SeSmog, SeHelpOpen, SeMachineWake, SeStatusUp,
  SeStatusEnd, SeDecide1, SeMachineCursor, SeDecide2, SeUndecide, SeCant, SeRestWake, SeRestEnd,
  SeGate, SeReturnOut, SeDash, SeCue, SeVanish, SeAppear, SeStorm, SeHeavyStep, SeAura, SeBlast,
  SeHum, SeWave, SeSoldier, SeLoopA, SeLoopB, SeRain, SeHeal, SeBossLoop, SeCharge, SeRelease,
  SeSoldier2,
  // Placed last, so adding it gave it the next number after SeSoldier2 and left every earlier
  // value unchanged.
  SeCleave,  // kind 6's heavy blow, lower and longer than the player's swing
};

// Enemy sheet variants: the kind number 0..11, plus the attack sheet of kind 0.
constexpr int kEnemy0Attack = 100;

// std::to_array with the element type given explicitly builds a constexpr std::array whose length
// is the number of entries listed, so adding or removing an entry needs no count kept by hand.
// Entries are grouped by screen, area and character for reading. Worded entries are the only ones
// with words set, and the Snd entries at the end reuse Se recipes, so their files differ only in
// path and description.
inline constexpr auto kCatalogue = std::to_array<Entry>({
    // --- screens -------------------------------------------------------------------
    Pic("Images/Common/black.png", 1280, 720, Look::Black, 0, "full-screen black sheet for fades"),
    Worded(Pic("Images/Title/title.png", 1280, 720, Look::TitleScreen, 0,
        "title picture with the TIVA logo; a transparent window at x 420-820, y 378-560 lets the menu through")),
    Pic("Images/Title/titleMarker.png", 1280, 720, Look::TitleMarker, 0,
        "menu highlight bar with arrows at y 397-437, moved by the draw offset"),
    Worded(Pic("Images/Config/Config_BG.png", 1280, 720, Look::ConfigBackground, 0,
               "options screen backdrop and frame")),
    Pic("Images/Config/Config_Bar.png", 820, 80, Look::ConfigBar, 0,
        "BGM row: label plate at the left, volume track from x 392 to 892 on screen"),
    Pic("Images/Config/Config_Point.png", 24, 40, Look::ConfigPoint, 0, "volume knob"),
    Pic("Images/Lounge/GUI_RestMessage.png", 520, 220, Look::RestMessage, 0,
        "light message plate for black question text and YES/NO"),
    Pic("Images/Common/menu_bar.png", 1280, 720, Look::MenuBars, 0,
        "three dark bars behind CONTINUE, CONFIG and EXIT at y 155, 315, 475"),
    Pic("Images/Lounge/Help_frame.png", 1280, 720, Look::HelpFrame, 0, "help screen frame with corner marks"),
    Pic("Images/Lounge/Help_body.png", 1280, 720, Look::HelpBody, 0, "help screen dark panel with a grid"),
    Pic("Images/Common/textbox3.png", 1280, 170, Look::TextBox, 0,
        "dialogue box drawn at y 550: name tab centred on x 140, two text lines"),
    Pic("Images/Common/Reminiscence.png", 1280, 720, Look::Reminiscence, 0,
        "memory vignette: sepia edges and scan lines around a clear centre"),
    Worded(Pic("Images/Battle/Cell0effect.png", 1280, 720, Look::CellAlarm, 0,
        "red warning edges and MAGCELL 0 banner, clear centre")),
    // story text images (full screen, the words in the middle)
    Worded(Pic("Images/Event/jpn/TextImg_tenten.png", 1280, 720, Look::TextImage, 0, "……")),
    Worded(Pic("Images/Event/jpn/TextImg_tsumaranai.png", 1280, 720, Look::TextImage, 1, "つまらない")),
    Worded(Pic("Images/Event/jpn/TextImg_kareniha.png", 1280, 720, Look::TextImage, 2, "彼には")),
    Worded(Pic("Images/Event/jpn/TextImg_douse.png", 1280, 720, Look::TextImage, 3, "どうせ")),
    Worded(Pic("Images/Event/jpn/TextImg_doushite.png", 1280, 720, Look::TextImage, 4, "どうして")),
    Worded(Pic("Images/Event/jpn/TextImg_zyaa.png", 1280, 720, Look::TextImage, 5, "じゃあ")),
    Worded(Pic("Images/Event/jpn/TextImg_tiva.png", 1280, 720, Look::TextImage, 6, "ティヴァ")),
    Worded(Pic("Images/Event/jpn/TextImg_No2_1.png", 1280, 720, Look::TextImage, 7, "ここは……")),
    Worded(Pic("Images/Event/jpn/TextImg_No2_3.png", 1280, 720, Look::TextImage, 8, "だれかいるの")),
    Worded(Pic("Images/Event/jpn/TextImg_No2_4.png", 1280, 720, Look::TextImage, 9, "さむい")),
    Worded(Pic("Images/Event/jpn/TextImg_No2_6.png", 1280, 720, Look::TextImage, 10, "わたしは")),
    Worded(Pic("Images/Event/jpn/TextImg_No2_7.png", 1280, 720, Look::TextImage, 11, "おもいだせない")),
    Worded(Pic("Images/Event/jpn/TextImg_No2_8.png", 1280, 720, Look::TextImage, 12, "ひかり")),

    // --- update machine menu (full-screen overlays placed by their top-left corner) ---
    Pic("Images/Lounge/StateUpMenu_Base.png", 1280, 720, Look::MachineBase, 0, "machine menu dark panel"),
    Pic("Images/Lounge/StateUpMenu_Bar.png", 90, 720, Look::MachineBar, 0, "side bar, centred at x 65"),
    Pic("Images/Lounge/stateUpMenu_Main.png", 1280, 720, Look::MachineMain, 0, "menu frame lines"),
    Pic("Images/Lounge/stateUpMenu_Disp.png", 1280, 720, Look::MachineDisp, 0,
        "magcell box around x 100-330, y 550-640"),
    Worded(Pic("Images/Lounge/stateUpMenu_Disp2_STATUS.png", 380, 230, Look::MachineTab, 0, "STATUS tab at y 90-200")),
    Worded(Pic("Images/Lounge/stateUpMenu_Disp2_SKILL.png", 380, 230, Look::MachineTab, 1, "SKILL tab")),
    Worded(Pic("Images/Lounge/stateUpMenu_Disp2_PERK.png", 380, 230, Look::MachineTab, 2, "PERK tab")),
    Pic("Images/Lounge/stateUpMenu_Disp3.png", 380, 230, Look::MachineTabHighlight, 0, "chosen tab glow"),
    Pic("Images/Lounge/StateUpMenu_STATUS_textbox.png", 1010, 270, Look::StatusRows, 0,
        "one STATUS row box (x 460-1010, y 175-245 on screen for row 0)"),
    Pic("Images/Lounge/StateUpMenu_STATUS_marker.png", 1010, 270, Look::StatusMarker, 0, "STATUS row cursor"),
    Worded(Pic("Images/Lounge/StateUpMenu_SKILL_textbox.png", 1280, 720, Look::SkillBody, 0,
        "SKILL body: three slots centred on x 571, detail box at x 950")),
    Pic("Images/Lounge/StateUpMenu_SKILL_marker.png", 1280, 720, Look::SkillSlotMarker, 0, "skill slot cursor"),
    Pic("Images/Lounge/StateUpMenu_SKILL_textbox2.png", 1280, 260, Look::SkillRow, 0,
        "one skill list row, x 700-942, centred on x 821"),
    Pic("Images/Lounge/StateUpMenu_SKILL_marker2.png", 1280, 260, Look::SkillRowMarker, 0, "skill list cursor"),
    Pic("Images/Lounge/StateUpMenu_SKILL_arrowup.png", 1280, 720, Look::ListArrowUp, 0, "arrow above the skill list"),
    Pic("Images/Lounge/StateUpMenu_SKILL_arrowdown.png", 1280, 720, Look::ListArrowDown, 0,
        "arrow below the skill list"),
    Pic("Images/Lounge/StateUpMenu_PERK_body.png", 1280, 720, Look::PerkBody, 0, "PERK body panel"),
    Worded(Pic("Images/Lounge/StateUpMenu_PERK_body2.png", 1280, 720, Look::PerkSlots, 0,
               "three perk slots at y 176-266")),
    Pic("Images/Lounge/StateUpMenu_PERK_textbox.png", 1280, 720, Look::PerkDescription, 0,
        "description box at y 510-550"),
    Pic("Images/Lounge/StateUpMenu_PERK_textbox2.png", 1280, 360, Look::PerkRow, 0,
        "one perk list row, x 560-920, y 310-340"),
    Pic("Images/Lounge/StateUpMenu_PERK_marker.png", 1280, 720, Look::PerkSlotMarker, 0, "perk slot cursor"),
    Pic("Images/Lounge/StateUpMenu_PERK_marker2.png", 1280, 360, Look::PerkRowMarker, 0, "perk list cursor"),
    Pic("Images/Lounge/StateUpMenu_PERK_arrowup.png", 1280, 720, Look::ListArrowUp, 1, "arrow above the perk list"),
    Pic("Images/Lounge/StateUpMenu_PERK_arrowdown.png", 1280, 720, Look::ListArrowDown, 1,
        "arrow below the perk list"),

    // --- status display --------------------------------------------------------------
    Pic("Images/GUI/GUI_background.png", 330, 70, Look::HudPanel, 0, "panel behind the gauges at (0, 650)"),
    Pic("Images/GUI/GUI_frame.png", 330, 70, Look::HudFrame, 0, "gauge frame with HP and SP wells"),
    Pic("Images/GUI/GUI_gauge.png", 319, 25, Look::HudGauge, 0, "HP gauge fill, green"),
    Pic("Images/GUI/GUI_gauge_sp.png", 319, 25, Look::HudGauge, 1, "SP gauge fill, blue"),
    Pic("Images/GUI/GUI_skillbar.png", 290, 44, Look::SkillBar, 0, "usable skill slot, light"),
    Pic("Images/GUI/GUI_skillbar_mono.png", 290, 44, Look::SkillBar, 1, "empty or unaffordable slot, grey"),
    Pic("Images/GUI/GUI_skillbar_upper.png", 300, 80, Look::SkillBarHighlight, 0, "skill slot flash"),
    Pic("Images/Lounge/cellbox.png", 230, 50, Look::CellBox, 0, "box behind the magcell counter"),
    Sheet("Images/GUI/GUI_enemygauge.png", 3, 1, 3, 128, 32, Look::EnemyGauge, 0,
          "enemy HP gauge: back, red fill, frame"),

    // --- areas -------------------------------------------------------------------------
    Pic("Images/Lounge/Lounge_AllBack.png", 3072, 2048, Look::SpaceBackdrop, 0, "deep space, blue-violet"),
    Pic("Images/Lounge/Lounge_AllBack_2.png", 3072, 2048, Look::SpaceBackdrop, 1, "deep space, red"),
    Pic("Images/Lounge/Lounge_AllBack_3.png", 3072, 2048, Look::SpaceBackdrop, 2, "deep space, black"),
    Pic("Images/Common/Fog_orange.png", 3000, 1024, Look::FogStrip, 0, "near fog, orange"),
    Pic("Images/Common/Fog_orange_2.png", 3000, 1024, Look::FogStrip, 1, "middle fog, orange"),
    Pic("Images/Common/Fog_orange_3.png", 3000, 1024, Look::FogStrip, 2, "far fog, orange"),
    Pic("Images/Common/Fog_orange_fog.png", 3000, 1024, Look::FogStrip, 3, "front haze, orange"),
    Pic("Images/Common/Fog_red.png", 3000, 1024, Look::FogStrip, 10, "near fog, red"),
    Pic("Images/Common/Fog_red_2.png", 3000, 1024, Look::FogStrip, 11, "middle fog, red"),
    Pic("Images/Common/Fog_red_3.png", 3000, 1024, Look::FogStrip, 12, "far fog, red"),
    Pic("Images/Common/Fog_red_fog.png", 3000, 1024, Look::FogStrip, 13, "front haze, red"),
    Pic("Images/Common/Fog_black.png", 3000, 1024, Look::FogStrip, 20, "near fog, grey"),
    Pic("Images/Common/Fog_black_2.png", 3000, 1024, Look::FogStrip, 21, "middle fog, grey"),
    Pic("Images/Common/Fog_black_3.png", 3000, 1024, Look::FogStrip, 22, "far fog, grey"),
    Pic("Images/Common/Fog_black_fog.png", 3000, 1024, Look::FogStrip, 23, "front haze, grey"),
    Pic("Images/Battle/BattleArea_Maptip1_1.png", 600, 340, Look::FloorTileBase, 0,
        "floor tile: 600 x 300 diamond face over a 40-pixel side, orange steel"),
    Pic("Images/Battle/BattleArea_Maptip1_2.png", 600, 340, Look::FloorTileTop, 0, "floor tile edge lines"),
    Pic("Images/Battle/BattleArea_Maptip2_1.png", 600, 340, Look::FloorTileBase, 1, "floor tile, red steel"),
    Pic("Images/Battle/BattleArea_Maptip2_2.png", 600, 340, Look::FloorTileTop, 1, "floor tile edge lines"),
    Pic("Images/Battle/BattleArea_Maptip3_1.png", 600, 340, Look::FloorTileBase, 2, "floor tile, dark steel"),
    Pic("Images/Battle/BattleArea_Maptip3_2.png", 600, 340, Look::FloorTileTop, 2, "floor tile edge lines"),
    Pic("Images/Lounge/Lounge_Backanim.png", 256, 256, Look::Sparkle, 0, "soft round sparkle"),
    Pic("Images/Lounge/Lounge_Backanim2.png", 256, 256, Look::Sparkle, 1, "four-pointed star sparkle"),
    // lounge deck (area 0)
    Pic("Images/Lounge/Background_Lounge2.png", 2560, 1800, Look::LoungeFloor, 0,
        "lounge deck: lit floor exactly where its walls let the player walk, back walls, doors"),
    Pic("Images/Lounge/Background_Lounge2_parts.png", 2560, 1800, Look::LoungeLights, 0, "lounge light strips"),
    Pic("Images/Lounge/Background_Lounge2_fog.png", 3000, 1024, Look::FogStrip, 30, "lounge haze, blue"),
    Pic("Images/Lounge/Background_Lounge2_fog2.png", 3000, 1024, Look::FogStrip, 31, "lounge front haze"),
    Sheet("Images/Lounge/Lounge_Wall1.png", 7, 6, 2, 512, 512, Look::WallPanels, 0, "wall screen glow cells"),
    Sheet("Images/Lounge/Lounge_Rest_Effect.png", 7, 6, 2, 512, 512, Look::RestGlow, 0, "rest-room door glow"),
    Sheet("Images/Lounge/Lounge_Wall1_Bar.png", 2, 2, 1, 126, 126, Look::WallBar, 0, "wall light posts"),
    Pic("Images/Lounge/Lounge_Mark.png", 320, 160, Look::FloorMark, 0, "floor emblem diamond"),
    // lounge props
    Sheet("Images/Lounge/Lounge_Parts.png", 4, 4, 1, 512, 512, Look::GatePortal, 0, "gate frames"),
    Sheet("Images/Lounge/Lounge_Parts2.png", 5, 5, 1, 128, 128, Look::PropSmall, 0, "gate particles"),
    Sheet("Images/Lounge/Lounge_Parts3.png", 4, 4, 1, 128, 128, Look::PropSmall, 1, "machine lights"),
    Sheet("Images/Lounge/Lounge_Parts4.png", 12, 6, 2, 256, 256, Look::PropSmall, 2, "gate beam cells"),
    Sheet("Images/Lounge/Lounge_UpdateMachine.png", 12, 6, 2, 512, 512, Look::MachineProp, 0,
          "update machine opening (0-5) and closing (6-11)"),
    Sheet("Images/Lounge/Lounge_UpdateMachine_Recover.png", 6, 6, 1, 512, 512, Look::MachinePanels, 0,
          "machine screen, green"),
    Sheet("Images/Lounge/Lounge_UpdateMachine_Update.png", 6, 6, 1, 512, 512, Look::MachinePanels, 1,
          "machine screen, blue"),
    Sheet("Images/Lounge/Lounge_UpdateMachine_Buff.png", 6, 6, 1, 512, 512, Look::MachinePanels, 2,
          "machine screen, orange"),
    Sheet("Images/Lounge/Lounge_RestGate.png", 12, 6, 2, 512, 512, Look::RestDoor, 0,
          "rest-room door: 0 dark, 1-10 lit cycle, 11 closed"),
    Sheet("Images/Lounge/Lounge_Vode_parts4.png", 3, 3, 1, 128, 128, Look::PropSmall, 3, "lab gate pad"),
    Sheet("Images/Lounge/Lounge_Vode_update.png", 5, 5, 1, 128, 128, Look::PropSmall, 4, "lab terminal"),
    Sheet("Images/Lounge/Lounge_Vode_rest.png", 12, 6, 2, 128, 128, Look::PropSmall, 5, "lab rest pod"),
    // laboratory (area 2)
    Pic("Images/Lounge/Background_Lounge3.png", 1280, 720, Look::LabRoom, 0,
        "laboratory floor exactly where its walls let the player walk"),
    Sheet("Images/Lounge/Lounge_Vode_parts1.png", 9, 6, 2, 300, 200, Look::LabScreens, 0, "lab monitor cells"),
    Sheet("Images/Lounge/Lounge_Vode_parts2.png", 6, 6, 1, 256, 256, Look::LabMachine, 0, "lab machine cells"),
    Sheet("Images/Lounge/Lounge_Vode_parts5.png", 5, 5, 1, 128, 128, Look::LabLamp, 0, "lab tank cells"),
    Sheet("Images/Lounge/Lounge_Vode_ramp.png", 5, 5, 1, 120, 120, Look::LabRamp, 0, "ceiling lamp cells"),
    Pic("Images/Lounge/Lounge_Vode_board.png", 220, 160, Look::LabBoard, 0, "lab notice board"),
    Pic("Images/Lounge/Lounge_Vode_board2.png", 160, 120, Look::LabBoard, 1, "lab desk"),
    // memory (areas 3 and 7)
    Pic("Images/Lounge/Background_Lounge4.png", 1280, 720, Look::MemoryRoom, 0, "remembered room, colour"),
    Pic("Images/Lounge/Background_Lounge4_mono.png", 1280, 720, Look::MemoryRoom, 1, "remembered room, grey"),
    Sheet("Images/Lounge/Background_Lounge4_material2.png", 10, 5, 2, 200, 250, Look::MemoryObjects, 0,
          "capsule and its lights, colour"),
    Sheet("Images/Lounge/Background_Lounge4_material2_mono.png", 10, 5, 2, 200, 250, Look::MemoryObjects, 1,
          "capsule and its lights, grey"),
    // the last battlefield (areas 5 and 6)
    Pic("Images/Battle/BattleArea_4.png", 3072, 2048, Look::FinalField, 0,
        "octagonal arena floor exactly where its walls let the player walk"),
    Pic("Images/Battle/BattleArea_4_Parts1.png", 1792, 1024, Look::FinalFieldLayer, 1, "arena glow lines"),
    Pic("Images/Battle/BattleArea_4_Parts2.png", 1792, 1024, Look::FinalFieldLayer, 2, "arena inner ring"),
    Sheet("Images/Battle/BattleArea_4_Parts3.png", 6, 6, 1, 180, 180, Look::FinalSparks, 0, "machinery sparks"),
    Pic("Images/Battle/BattleArea_4_Parts4.png", 1792, 1024, Look::FinalFieldLayer, 4, "arena edge lights"),
    Pic("Images/Battle/BattleArea_4_Parts5.png", 1792, 1024, Look::FinalFieldLayer, 5, "light-up 1"),
    Pic("Images/Battle/BattleArea_4_Parts6.png", 1792, 1024, Look::FinalFieldLayer, 6, "light-up 2"),
    Pic("Images/Battle/BattleArea_4_Parts7.png", 1792, 1024, Look::FinalFieldLayer, 7, "light-up 3"),
    Pic("Images/Battle/BattleArea_4_Parts8.png", 1792, 1024, Look::FinalFieldLayer, 8, "light-up 4"),
    Pic("Images/Battle/BattleArea_4_Parts9.png", 1792, 1024, Look::FinalFieldLayer, 9, "arena haze"),
    // observation deck (area 11)
    Pic("Images/Lounge/Background_Lounge5.png", 1920, 1080, Look::DeckRoom, 0, "observation deck"),
    Pic("Images/Lounge/Background_Lounge5_1.png", 1024, 768, Look::DeckWindow, 0, "planet behind the deck"),
    Pic("Images/Lounge/Background_Lounge5_2.png", 1920, 1080, Look::DeckOverlay, 0, "deck window frames"),
    Pic("Images/Lounge/Background_Lounge5_3.png", 3000, 600, Look::FogStrip, 40, "deck haze strip"),

    // --- characters --------------------------------------------------------------------
    Sheet("Images/Character/Player.png", 20, 4, 5, 64, 64, Look::PlayerBody, 0,
          "Tiva: idle 0-3, slow walk 4-7, walk 8-15, dodge roll 16-19; down-left and up-right bases"),
    Sheet("Images/Character/Player_Attack.png", 24, 6, 4, 128, 128, Look::PlayerAttack, 0,
          "Tiva: sword swing 0-4 down, 6-10 up; casting 12-17 down, 18-23 up"),
    Sheet("Images/Character/Npc1.png", 8, 4, 2, 64, 64, Look::Npc, 1, "commander: idle 0-3, walk 4-7"),
    Sheet("Images/Character/Npc2.png", 15, 5, 3, 128, 128, Look::Npc, 2,
          "large collector: gesture 0-4 down, 5-9 up, run 10-14"),
    Sheet("Images/Character/Npc3.png", 10, 5, 2, 128, 128, Look::Npc, 3, "collector with a tool"),
    Sheet("Images/Character/Npc4.png", 8, 4, 2, 64, 64, Look::Npc, 4, "young collector: idle 0-3, walk 4-7"),
    Sheet("Images/Character/Vode.png", 16, 4, 4, 64, 64, Look::Npc, 5,
          "zozu the researcher: one column pair per facing"),
    Sheet("Images/Character/doctor.png", 4, 4, 1, 64, 64, Look::Npc, 6, "doctor"),
    Sheet("Images/Character/Enemy0.png", 16, 4, 4, 64, 64, Look::Enemy, 0, "kind 0, small red walker"),
    Sheet("Images/Character/Enemy0_Attack.png", 10, 5, 2, 128, 128, Look::Enemy, kEnemy0Attack,
          "kind 0 claw strike, down 0-4, up 5-9"),
    Sheet("Images/Character/Enemy1.png", 24, 4, 6, 64, 64, Look::Enemy, 1, "kind 1, violet caster"),
    Sheet("Images/Character/Enemy2.png", 42, 6, 7, 128, 128, Look::Enemy, 2, "kind 2, grey armoured brute"),
    Sheet("Images/Character/Enemy3.png", 36, 6, 6, 64, 64, Look::Enemy, 3, "kind 3, orange dasher"),
    Sheet("Images/Character/Enemy4.png", 14, 7, 2, 128, 128, Look::Enemy, 4, "kind 4, teal warper"),
    Sheet("Images/Character/Enemy5.png", 30, 6, 5, 128, 128, Look::Enemy, 5, "kind 5, pale yellow wanderer"),
    Sheet("Images/Character/Enemy6.png", 38, 8, 5, 128, 128, Look::Enemy, 6, "kind 6, crimson spiked brute"),
    Sheet("Images/Character/Enemy6_Blast.png", 4, 4, 1, 128, 128, Look::Burst, 6, "kind 6 blast charge"),
    Sheet("Images/Character/Enemy6_AuraBack.png", 6, 6, 1, 128, 128, Look::Burst, 7, "kind 6 aura, behind"),
    Sheet("Images/Character/Enemy6_AuraFront.png", 6, 6, 1, 128, 128, Look::Burst, 8, "kind 6 aura, in front"),
    Sheet("Images/Character/Enemy7.png", 30, 6, 5, 192, 192, Look::Enemy, 7, "kind 7, violet crystal boss"),
    Sheet("Images/Character/Enemy8.png", 32, 8, 4, 64, 64, Look::Enemy, 8, "kind 8, green soldier"),
    Sheet("Images/Character/Enemy9.png", 28, 7, 4, 128, 128, Look::Enemy, 9, "kind 9, brown crawler"),
    Sheet("Images/Character/Enemy9_Rain.png", 11, 6, 2, 128, 128, Look::Burst, 9, "kind 9 rain chant"),
    Sheet("Images/Character/Enemy9_Heal.png", 11, 6, 2, 128, 128, Look::Burst, 10, "kind 9 heal chant"),
    Sheet("Images/Character/Enemy10.png", 32, 8, 4, 64, 64, Look::Enemy, 10, "kind 10, helmeted dark soldier"),
    Sheet("Images/Character/Enemy11.png", 16, 4, 4, 192, 192, Look::Enemy, 11, "kind 11, black and gold boss"),
    Sheet("Images/Character/Enemy11_OrbA.png", 9, 9, 1, 64, 64, Look::OrbCells, 0, "red charge orb"),
    Sheet("Images/Character/Enemy11_OrbB.png", 9, 9, 1, 64, 64, Look::OrbCells, 1, "blue charge orb"),
    Sheet("Images/Character/Enemy11_OrbC.png", 9, 9, 1, 64, 64, Look::OrbCells, 2, "green charge orb"),
    Sheet("Images/Character/Enemy_CollectionCell.png", 9, 9, 1, 64, 128, Look::CollectCell, 0,
          "magcell collection column rising and fading"),
    Sheet("Images/Character/Marker.png", 5, 5, 1, 128, 128, Look::MarkerCells, 0,
          "ground ring, then plain white side arcs for up-left, down-left, down-right, up-right"),
    Sheet("Images/Character/SideMark.png", 20, 4, 5, 128, 128, Look::SideMarks, 0,
          "side marks by side (up-left, down-left, down-right, up-right) and kind (open, guarded shield, "
          "red counter, broken shield, weak point)"),
    Pic("Images/Battle/EnemyArrow.png", 32, 32, Look::EdgeArrow, 0, "arrow at the screen's edge, pointing right"),
    Sheet("Images/Character/Down.png", 5, 5, 1, 64, 64, Look::DownCells, 0, "collapse and fade"),
    Sheet("Images/Character/Barrier.png", 3, 3, 1, 128, 128, Look::BarrierCells, 0, "cyan hexagon shield"),
    Sheet("Images/Character/Barrier2.png", 3, 3, 1, 128, 128, Look::BarrierCells, 1, "gold hexagon shield"),
    Sheet("Images/Battle/Item_HPRec.png", 4, 4, 1, 64, 64, Look::ItemIcon, 0, "HP item, then pick-up flash"),
    Sheet("Images/Battle/Item_MPRec.png", 4, 4, 1, 64, 64, Look::ItemIcon, 1, "SP item"),
    Sheet("Images/Battle/Item_ATKUp.png", 4, 4, 1, 64, 64, Look::ItemIcon, 2, "ATK item"),
    Sheet("Images/Battle/Item_SPDUp.png", 4, 4, 1, 64, 64, Look::ItemIcon, 3, "SPD item"),
    // attack objects
    Sheet("Images/Character/Enemy1_Attack.png", 4, 4, 1, 64, 64, Look::FireBurst, 0, "violet fire burst"),
    Sheet("Images/Character/Enemy2_Attack.png", 9, 6, 2, 256, 256, Look::Pillar, 0,
          "slam: charge 0-5, pillar segments 6-8"),
    Sheet("Images/Character/Player_VUD_5.png", 9, 6, 2, 64, 64, Look::Bullet, 0, "bullet charge 0-6, flight 7-8"),
    Sheet("Images/Character/Player_VUD_1.png", 12, 6, 2, 128, 128, Look::Arrow, 0,
          "arrow: up-left 0-5, down-left 6-11 (draw, fly, fade)"),
    Sheet("Images/Character/Player_VUD_1_2.png", 12, 6, 2, 128, 128, Look::Arrow, 1, "arrow 2, red"),
    Sheet("Images/Character/Player_VUD_2.png", 6, 6, 1, 256, 256, Look::DamageFloor, 0,
          "damage floor: base 0-2, sparks 3-5"),
    Sheet("Images/Character/Player_VUD_8.png", 7, 6, 2, 128, 128, Look::MagicCircle, 0, "barrier casting circle"),
    Sheet("Images/Effects/effect2.png", 6, 6, 1, 128, 128, Look::Burst, 2, "barrage swirl"),
    Sheet("Images/Effects/effect3.png", 6, 6, 1, 128, 128, Look::Burst, 3, "smoke puffs"),
    // attack objects of the enemy kinds whose pictures the game leaves open, one sheet per
    // object kind, cut as that kind's drawing counts its cells
    Sheet("Images/Effects/EnemyAttack3.png", 15, 6, 3, 128, 128, Look::EnemyAttack, 3,
          "summoned strike: warning ring 0-8, flame column 9-14"),
    Sheet("Images/Effects/EnemyAttack4.png", 4, 4, 1, 64, 64, Look::EnemyAttack, 4,
          "shot: down-left 0-1, up-right 2-3"),
    Sheet("Images/Effects/EnemyAttack5.png", 17, 6, 3, 128, 128, Look::EnemyAttack, 5,
          "bomb, red: target 0-11, explosion 12-16"),
    Sheet("Images/Effects/EnemyAttack6.png", 17, 6, 3, 128, 128, Look::EnemyAttack, 6,
          "bomb, orange: target 0-11, explosion 12-16"),
    Sheet("Images/Effects/EnemyAttack7.png", 6, 6, 1, 64, 64, Look::EnemyAttack, 7, "storm: warning 0-1, bolt 3-5"),
    Sheet("Images/Effects/EnemyAttack8.png", 5, 5, 1, 128, 128, Look::EnemyAttack, 8, "warp blast ring"),
    Sheet("Images/Effects/EnemyAttack9.png", 3, 3, 1, 64, 64, Look::EnemyAttack, 9, "wandering hazard"),
    Sheet("Images/Effects/EnemyAttack10.png", 7, 7, 1, 256, 256, Look::EnemyAttack, 10, "ring blast"),
    Sheet("Images/Effects/EnemyAttack11.png", 3, 3, 1, 64, 64, Look::EnemyAttack, 11, "fire wave, orange"),
    Sheet("Images/Effects/EnemyAttack12.png", 11, 6, 2, 64, 64, Look::EnemyAttack, 12,
          "called strike: target 0-5, impact 6-10"),
    Sheet("Images/Effects/EnemyAttack13.png", 11, 6, 2, 64, 64, Look::EnemyAttack, 13, "rain drop and splash"),
    Sheet("Images/Effects/EnemyAttack14.png", 5, 5, 1, 64, 64, Look::EnemyAttack, 14, "heal sparkles"),
    Sheet("Images/Effects/EnemyAttack16.png", 16, 6, 3, 128, 128, Look::EnemyAttack, 16,
          "drain strike: mark 0-3, strike 4-11, spinning mark 12-15"),
    Sheet("Images/Effects/EnemyAttack18.png", 22, 6, 4, 64, 64, Look::EnemyAttack, 18,
          "roller: forming 0-8, rolling up 10-15, rolling down 16-21"),
    Sheet("Images/Effects/EnemyAttack19.png", 35, 6, 6, 128, 128, Look::EnemyAttack, 19,
          "beam: segments 0-10, first segment down-left 12-22, up-right 24-34"),
    // hit sparks: each grows and fades
    Sheet("Images/Effects/damaged_effect1.png", 4, 4, 1, 64, 64, Look::HitSpark, 1, "strike star, white"),
    Sheet("Images/Effects/damaged_effect2.png", 6, 6, 1, 64, 64, Look::HitSpark, 2, "fire burst, orange"),
    Sheet("Images/Effects/damaged_effect3.png", 6, 6, 1, 64, 64, Look::HitSpark, 3, "light ring, cyan"),
    Sheet("Images/Effects/damaged_effect4.png", 6, 6, 1, 64, 64, Look::HitSpark, 4, "fire burst, red"),
    Sheet("Images/Effects/damaged_effect5.png", 7, 6, 2, 64, 64, Look::HitSpark, 5, "light shards, blue"),
    Sheet("Images/Effects/damaged_effect6.png", 6, 6, 1, 64, 64, Look::HitSpark, 6, "fire cross, yellow"),
    Sheet("Images/Effects/damaged_effect7.png", 6, 6, 1, 64, 64, Look::HitSpark, 7, "flame ring, magenta"),
    Sheet("Images/Effects/damaged_effect8.png", 6, 6, 1, 64, 64, Look::HitSpark, 8, "blast, orange-white"),
    Sheet("Images/Effects/damaged_effect9.png", 6, 6, 1, 64, 64, Look::HitSpark, 9, "wind cut, green"),
    Sheet("Images/Effects/damaged_effect10.png", 6, 6, 1, 64, 64, Look::HitSpark, 10, "wind cross, teal"),
    Sheet("Images/Effects/damaged_effect11.png", 6, 6, 1, 64, 64, Look::HitSpark, 11, "light star, pale"),
    Sheet("Images/Effects/damaged_effect12.png", 4, 4, 1, 64, 64, Look::HitSpark, 12, "beam star, violet"),
    Sheet("Images/Effects/damaged_effect13.png", 6, 6, 1, 64, 64, Look::HitSpark, 13, "rolling fire, red"),
    Sheet("Images/Effects/damaged_effect14.png", 6, 6, 1, 64, 64, Look::HitSpark, 14, "drain strike, gold"),

    // --- music: nine loops that differ in key, tempo and sound --------------------------
    Snd("Sounds/BGM/toiminatonoyakei.ogg", Look::Music, 0, "title: slow night theme"),
    Snd("Sounds/BGM/shinoobjet.ogg", Look::Music, 1, "lounge: calm bell loop"),
    Snd("Sounds/BGM/noranekonoboudou.ogg", Look::Music, 2, "battle: driving minor riff"),
    Snd("Sounds/BGM/daremoinaisabaku.ogg", Look::Music, 3, "memory: empty desert drone"),
    Snd("Sounds/BGM/darkcity.ogg", Look::Music, 4, "tension: dark pulse"),
    Snd("Sounds/BGM/anotherplanet.ogg", Look::Music, 5, "wonder: floating arpeggio"),
    Snd("Sounds/BGM/totsugeki.ogg", Look::Music, 6, "boss battle: fast charge"),
    Snd("Sounds/BGM/dozikkomarch.ogg", Look::Music, 7, "clumsy march"),
    Snd("Sounds/BGM/darkmatter.ogg", Look::Music, 8, "last battle: heavy low riff"),
    // --- sound effects -----------------------------------------------------------------
    Snd("Sounds/SE/SE_player_move.ogg", Look::SoundEffect, SeStep, "footstep"),
    Snd("Sounds/SE/SE_Enemy_returnout.ogg", Look::SoundEffect, SeReturnOut, "wave cleared chime"),
    Snd("Sounds/SE/SE_Event_door.ogg", Look::SoundEffect, SeDoor, "sliding door"),
    Snd("Sounds/SE/SE_Event_alarm.ogg", Look::SoundEffect, SeAlarm, "alarm"),
    Snd("Sounds/SE/SE_Event_wake.ogg", Look::SoundEffect, SeWake, "waking swell"),
    Snd("Sounds/SE/SE_Event_wake2.ogg", Look::SoundEffect, SeWake2, "waking swell, higher"),
    Snd("Sounds/SE/SE_Event_whiteout.ogg", Look::SoundEffect, SeWhiteout, "white-out rush"),
    Snd("Sounds/SYSTEM/System01.ogg", Look::SoundEffect, SeCursor, "menu cursor tick"),
    Snd("Sounds/SYSTEM/System02.ogg", Look::SoundEffect, SeDecide, "menu decide chime"),
    Snd("Sounds/SYSTEM/System_text.ogg", Look::SoundEffect, SeText, "typing blips (looped)"),
    Snd("Sounds/SYSTEM/System_Lounge_stateup_decide1.ogg", Look::SoundEffect, SeDecide1, "machine tab open"),
    Snd("Sounds/SYSTEM/System_Lounge_stateup_cursor.ogg", Look::SoundEffect, SeMachineCursor, "machine cursor"),
    Snd("Sounds/SYSTEM/System_Lounge_stateup_decide2.ogg", Look::SoundEffect, SeDecide2, "machine confirm"),
    Snd("Sounds/SYSTEM/System_Lounge_stateup_undecide.ogg", Look::SoundEffect, SeUndecide, "machine back"),
    Snd("Sounds/SYSTEM/System_Lounge_stateup_cant.ogg", Look::SoundEffect, SeCant, "machine refusal buzz"),
    Snd("Sounds/SE/SE_down.ogg", Look::SoundEffect, SeDown, "defeated fall"),
    Snd("Sounds/SE/SE_break.ogg", Look::SoundEffect, SeBreak, "guard break crack"),
    Snd("Sounds/SE/SE_collection.ogg", Look::SoundEffect, SeCollect, "magcell draining warble"),
    Snd("Sounds/SE/SE_hit_strike.ogg", Look::SoundEffect, SeHitStrike, "hit: strike thud"),
    Snd("Sounds/SE/SE_hit_fire1.ogg", Look::SoundEffect, SeHitFire1, "hit: fire crackle"),
    Snd("Sounds/SE/SE_hit_fire2.ogg", Look::SoundEffect, SeHitFire2, "hit: fire boom"),
    Snd("Sounds/SE/SE_hit_light.ogg", Look::SoundEffect, SeHitLight, "hit: light zap"),
    Snd("Sounds/SE/SE_hit_windcut.ogg", Look::SoundEffect, SeHitWind, "hit: wind slash"),
    Snd("Sounds/SE/SE_itemsound.ogg", Look::SoundEffect, SeItem, "item pick-up sparkle"),
    Snd("Sounds/SE/SE_player_around.ogg", Look::SoundEffect, SeWhoosh, "dodge whoosh"),
    Snd("Sounds/SE/SE_player_strike.ogg", Look::SoundEffect, SeSwing, "sword swing"),
    Snd("Sounds/SE/SE_VUD_cursefire.ogg", Look::SoundEffect, SeCurse, "curse fire"),
    Snd("Sounds/SE/SE_player_cantskill.ogg", Look::SoundEffect, SeRefused, "skill refused: low double buzz"),
    Snd("Sounds/SE/SE_VUD_miniFire.ogg", Look::SoundEffect, SeMiniFire, "small fire pop"),
    Snd("Sounds/SE/SE_VUD_tower.ogg", Look::SoundEffect, SeTower, "pillar roar (looped)"),
    Snd("Sounds/SE/SE_VUD_bullet.ogg", Look::SoundEffect, SeBullet, "bullet shot"),
    Snd("Sounds/SE/SE_VUD_arrow.ogg", Look::SoundEffect, SeArrow, "arrow release"),
    Snd("Sounds/SE/SE_VUD_damagefloor.ogg", Look::SoundEffect, SeFloorHum, "floor hum"),
    Snd("Sounds/SE/SE_VUD_magiccircle.ogg", Look::SoundEffect, SeCircle, "magic circle rise"),
    Snd("Sounds/SE/SE_enemy0_strike.ogg", Look::SoundEffect, SeStrikeLow, "claw swipe"),
    Snd("Sounds/SE/SE_enemy1_fire.ogg", Look::SoundEffect, SeFireLoop, "caster fire loop"),
    Snd("Sounds/SE/SE_enemy2_walk.ogg", Look::SoundEffect, SeStomp, "heavy stomp"),
    Snd("Sounds/SE/SE_enemy2_attack.ogg", Look::SoundEffect, SeSlam, "slam wind-up"),
    Snd("Sounds/SE/SE_enemy2_attack2.ogg", Look::SoundEffect, SeImpact, "slam impact"),
    Snd("Sounds/SE/SE_enemy2_smog.ogg", Look::SoundEffect, SeSmog, "smoke hiss"),
    Snd("Sounds/SE/SE_Help_wake.ogg", Look::SoundEffect, SeHelpOpen, "help screen opens"),
    Snd("Sounds/SE/SE_Lounge_statusup.ogg", Look::SoundEffect, SeStatusUp, "machine switched on"),
    Snd("Sounds/SE/SE_stateup_wake.ogg", Look::SoundEffect, SeMachineWake, "machine menu rises"),
    Snd("Sounds/SE/SE_Lounge_statusupend.ogg", Look::SoundEffect, SeStatusEnd, "machine switched off"),
    Snd("Sounds/SE/SE_rest_wake.ogg", Look::SoundEffect, SeRestWake, "question prompt"),
    Snd("Sounds/SE/SE_rest_end.ogg", Look::SoundEffect, SeRestEnd, "prompt closed"),
    Snd("Sounds/SE/SE_Lounge_gate.ogg", Look::SoundEffect, SeGate, "gate warp"),
    // sounds of the enemy kinds whose files the game leaves open
    Snd("Sounds/SE/SE_enemy3_dash.ogg", Look::SoundEffect, SeDash, "kind 3 dash"),
    Snd("Sounds/SE/SE_enemy3_cue.ogg", Look::SoundEffect, SeCue, "kind 3 cue"),
    Snd("Sounds/SE/SE_enemy4_vanish.ogg", Look::SoundEffect, SeVanish, "kind 4 vanish"),
    Snd("Sounds/SE/SE_enemy4_appear.ogg", Look::SoundEffect, SeAppear, "kind 4 appear"),
    Snd("Sounds/SE/SE_enemy4_storm.ogg", Look::SoundEffect, SeStorm, "kind 4 storm"),
    Snd("Sounds/SE/SE_enemy6_walk.ogg", Look::SoundEffect, SeHeavyStep, "kind 6 walk loop"),
    Snd("Sounds/SE/SE_enemy6_aura.ogg", Look::SoundEffect, SeAura, "kind 6 aura"),
    Snd("Sounds/SE/SE_enemy6_blast.ogg", Look::SoundEffect, SeBlast, "kind 6 blast"),
    Snd("Sounds/SE/SE_enemy6_strike.ogg", Look::SoundEffect, SeCleave, "kind 6 strike"),
    Snd("Sounds/SE/SE_enemy7_hum.ogg", Look::SoundEffect, SeHum, "kind 7 hum"),
    Snd("Sounds/SE/SE_enemy7_wave.ogg", Look::SoundEffect, SeWave, "kind 7 wave"),
    Snd("Sounds/SE/SE_enemy8_attack.ogg", Look::SoundEffect, SeSoldier, "kind 8 attack"),
    Snd("Sounds/SE/SE_enemy10_attack.ogg", Look::SoundEffect, SeSoldier2, "kind 10 attack"),
    Snd("Sounds/SE/SE_enemy9_loopA.ogg", Look::SoundEffect, SeLoopA, "kind 9 idle loop"),
    Snd("Sounds/SE/SE_enemy9_loopB.ogg", Look::SoundEffect, SeLoopB, "kind 9 crawl loop"),
    Snd("Sounds/SE/SE_enemy9_rain.ogg", Look::SoundEffect, SeRain, "kind 9 rain chant"),
    Snd("Sounds/SE/SE_enemy9_heal.ogg", Look::SoundEffect, SeHeal, "kind 9 heal chant"),
    Snd("Sounds/SE/SE_enemy11_loop.ogg", Look::SoundEffect, SeBossLoop, "kind 11 engine loop"),
    Snd("Sounds/SE/SE_enemy11_charge.ogg", Look::SoundEffect, SeCharge, "kind 11 orb charge"),
    Snd("Sounds/SE/SE_enemy11_release.ogg", Look::SoundEffect, SeRelease, "kind 11 release"),
    // sounds of the attack-object kinds whose spawners bring none, by kind number
    Snd("Sounds/SE/SE_attack3.ogg", Look::SoundEffect, SeFireLoop, "summoned flame burning"),
    Snd("Sounds/SE/SE_attack4.ogg", Look::SoundEffect, SeMiniFire, "shot fired"),
    Snd("Sounds/SE/SE_attack5.ogg", Look::SoundEffect, SeBlast, "red bomb set"),
    Snd("Sounds/SE/SE_attack6.ogg", Look::SoundEffect, SeImpact, "orange bomb set"),
    Snd("Sounds/SE/SE_attack7.ogg", Look::SoundEffect, SeHitLight, "storm bolt"),
    Snd("Sounds/SE/SE_attack8.ogg", Look::SoundEffect, SeAppear, "warp blast"),
    Snd("Sounds/SE/SE_attack9.ogg", Look::SoundEffect, SeSmog, "wandering hazard hiss"),
    Snd("Sounds/SE/SE_attack10.ogg", Look::SoundEffect, SeRelease, "ring blast"),
    Snd("Sounds/SE/SE_attack12.ogg", Look::SoundEffect, SeStrikeLow, "called strike"),
    Snd("Sounds/SE/SE_attack13.ogg", Look::SoundEffect, SeCharge, "rain drop"),
    Snd("Sounds/SE/SE_attack14.ogg", Look::SoundEffect, SeHeal, "heal for every enemy"),
    Snd("Sounds/SE/SE_attack16.ogg", Look::SoundEffect, SeCurse, "drain strike"),
    Snd("Sounds/SE/SE_attack18.ogg", Look::SoundEffect, SeStomp, "roller rumble"),
    Snd("Sounds/SE/SE_attack19.ogg", Look::SoundEffect, SeHum, "beam hum"),
});

}  // namespace assetpack
