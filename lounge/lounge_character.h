// One of the crew standing in the lounge: where they stand, which way they face, their
// small idle animation and which talk they give when the player presses Enter beside them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

// CharacterKind: which sheet a character is cut from.
namespace CharacterKind {
enum : int { Commander = 1, LargeCollector = 2, ToolCollector = 3, YoungCollector = 4, Zozu = 5 };
}

struct CharacterSheet {
  const char* path;
  int cells, columns, rows, cellSize;
  int lift;  // drawn this much lower (negative: higher) than the feet
  std::string_view speaker;  // catalogue key of the name its talks show
};

// The sheet of kinds 1..5; nullptr for any other number.
const CharacterSheet* FindCharacterSheet(int kind);

struct LoungeCharacter {
  // An empty record of this kind with its sheet loaded; the script places it.
  static std::unique_ptr<LoungeCharacter> Create(int kind);

  // After a window-mode change the cells are gone; cut them again.
  void ReloadCells();
  void Release();
  // Picks `cell` for this frame from `timer` and `direction`.
  void Animate();
  // Animate, then the cell centred on the screen position, lifted.
  void Draw();
  // Refreshes the screen position from the world position and counts a frame.
  void Tick();
  // Whether the player stands within talking distance.
  bool InTalkRange() const;

  std::vector<int> cells;
  int kind = 0;
  int x = 0;
  int y = 0;
  int screenX = 0;
  int screenY = 0;
  int mirror = 0;
  int direction = 0;
  const float* playerX = nullptr;
  const float* playerY = nullptr;
  int lift = 0;
  int talk = 0;
  int timer = 0;
  int cell = 0;
};

// The cell a character of `kind` facing `direction` shows `timer` frames after it appeared.
int CharacterCell(int kind, int direction, int timer);
