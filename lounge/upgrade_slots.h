// What the SKILL and PERK pages share: three slots filled from a scrolling list of ids
// that are bought once and then owned for good. Also the small drawing helpers of all
// three pages.
#pragma once

#include <cstdint>

#include "lounge/upgrade_menu.h"

// One page's list of ids and where its choices are kept.
struct SlotPage {
  int32_t* equipped;  // three slots of the progress record
  uint8_t* owned;     // one flag per id
  int (*price)(int id);
  int32_t window;     // rows shown at once
  int32_t length;     // ids offered, 0 .. length - 1
  int32_t& listTop;
  // A refusal on top of the shared ones (nullptr: none).
  bool (*alsoRefused)(int id, int slot);
  // After a choice is kept in the progress record: bring the display player in step.
  void (*showOnPlayer)(MachineFrame& frame, int slot, int id);
};

// Depths 1 and 2 of a slot page: the slot choice, then the list choice.
void UpdateSlotPage(UpgradeMenu& menu, MachineFrame& frame, const SlotPage& page);

// Whether any of the three slots holds the id.
bool SlotsHold(const int32_t* equipped, int id);

// The list cursor moves, wrapping at both ends and scrolling the window.
void ListUp(UpgradeMenu& menu, int32_t window, int32_t length, int32_t& listTop);
void ListDown(UpgradeMenu& menu, int32_t window, int32_t length, int32_t& listTop);

// Up and Down: the press, then every fifth frame from the 30th held.
bool MachineKeyFires(int key);
bool MachineKeyPressed(int key);

unsigned MenuWhite();
// Text under the grey tint of unavailable entries.
void DrawGreyText(int x, int y, const char* text, int font);
// The list arrows' own pulse (period 110 frames), each arrow only where more ids lie
// beyond the window.
void DrawListArrows(int32_t openTimer, int32_t listTop, int32_t window, int32_t length, int upImage,
                    int downImage);
// The chosen slot's cursor, held still and yellow while its list is open.
void DrawHeldMarker(int x, int y, int image);
