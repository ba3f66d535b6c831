#include "lounge/lounge_character.h"

#include <array>

#include "app/platform.h"
#include "world/area_mgr.h"

namespace {

constexpr std::array<CharacterSheet, 5> kSheets = {{
    {"Images/Character/Npc1.png", 4, 4, 1, 64, 0, "speaker.commander"},
    {"Images/Character/Npc2.png", 10, 5, 2, 128, 0, "speaker.collector"},
    {"Images/Character/Npc3.png", 10, 5, 2, 128, -25, "speaker.collector"},
    {"Images/Character/Npc4.png", 8, 4, 2, 64, -16, "speaker.collector"},
    {"Images/Character/Vode.png", 16, 4, 4, 64, 0, "speaker.zozu"},
}};

// Talking distance: under 50 pixels, compared squared.
constexpr float kTalkRangeSquared = 2500.0f;

// The crew sheets of kinds 2 and 3 hold the upward cells on their second row.
constexpr int kUpRowOffset = 5;

bool FacesUp(int direction) { return direction == 0 || direction == 3; }

// Two idle cells, each shown `ticks` frames; the upward pair starts at `upBase`.
int IdlePair(int timer, int ticks, int direction, int upBase) {
  return (timer / ticks) % 2 + (FacesUp(direction) ? upBase : 0);
}

}  // namespace

const CharacterSheet* FindCharacterSheet(int kind) {
  return kind >= 1 && kind <= static_cast<int>(kSheets.size()) ? &kSheets[kind - 1] : nullptr;
}

int CharacterCell(int kind, int direction, int timer) {
  switch (kind) {
    case CharacterKind::Commander: return IdlePair(timer, 10, direction, 2);
    case CharacterKind::LargeCollector: {
      // A five-cell gesture for 20 frames of every 200, otherwise the idle pair.
      const int p = timer % 200;
      if (p < 20) return (p / 4) % 5 + (FacesUp(direction) ? kUpRowOffset : 0);
      return IdlePair(timer, 10, direction, kUpRowOffset);
    }
    case CharacterKind::ToolCollector: {
      // A three-cell swing of the tool for 12 frames of every 100.
      const int p = timer % 100;
      if (p < 12) return (p / 4) % 3 + 2 + (FacesUp(direction) ? kUpRowOffset : 0);
      return IdlePair(timer, 10, direction, kUpRowOffset);
    }
    case CharacterKind::YoungCollector: return IdlePair(timer, 15, direction, 2);
    case CharacterKind::Zozu: {
      // One column pair per facing: no mirroring.
      constexpr int kBase[4] = {10, 0, 2, 8};
      return (timer / 15) % 2 + kBase[direction & 3];
    }
    default: return 0;
  }
}

std::unique_ptr<LoungeCharacter> LoungeCharacter::Create(int kind) {
  auto character = std::make_unique<LoungeCharacter>();
  character->kind = kind;
  if (const CharacterSheet* sheet = FindCharacterSheet(kind)) character->lift = sheet->lift;
  character->ReloadCells();
  return character;
}

void LoungeCharacter::ReloadCells() {
  const CharacterSheet* sheet = FindCharacterSheet(kind);
  if (sheet == nullptr) return;
  cells.assign(sheet->cells, -1);
  Gfx_LoadImageCells(sheet->path, sheet->cells, sheet->columns, sheet->rows, sheet->cellSize, sheet->cellSize,
                     cells.data(), 0);
}

void LoungeCharacter::Release() {
  for (int c : cells) Gfx_FreeImage(c, 0);
  cells.clear();
}

void LoungeCharacter::Animate() {
  cell = CharacterCell(kind, direction, timer);
  // Sheets of kinds 1..4 hold the down-left and up-right facings; the other two
  // diagonals are their mirror images.
  if (kind != CharacterKind::Zozu && (direction == 0 || direction == 2)) mirror = 1;
}

void LoungeCharacter::Draw() {
  Animate();
  if (cell < 0 || cell >= static_cast<int>(cells.size())) return;
  Gfx_DrawRotated(screenX, screenY + lift, 1.0, 0.0, cells[cell], 1, mirror);
}

void LoungeCharacter::Tick() {
  WorldToScreen(static_cast<float>(x), static_cast<float>(y), &screenX, &screenY);
  ++timer;
}

bool LoungeCharacter::InTalkRange() const {
  if (playerX == nullptr || playerY == nullptr) return false;
  const float dx = static_cast<float>(x) - *playerX;
  const float dy = static_cast<float>(y) - *playerY;
  return dx * dx + dy * dy < kTalkRangeSquared;
}
