#include "lounge/lounge_props.h"

#include <array>
#include <span>

#include "app/platform.h"
#include "world/area_mgr.h"

bool GateOpen = false;
bool RestRoomOpen = false;
bool MachineOpen = false;

namespace {

struct PropPlaces {
  int gateX, gateY, restX, restY, machineX, machineY;
};
constexpr std::array<PropPlaces, 2> kPlaces = {{
    {2100, 620, 1000, 1000, 730, 550},  // deck
    {175, 480, 1050, 315, 950, 265},    // laboratory
}};

struct CellSheet {
  const char* path;
  int count, columns, rows, size;
};

// The machine's opening and closing run 5 cells of 3 frames each.
constexpr int kMachineSwitchFrames = 15;
constexpr int kMachineSwitchCells = 5;
// The door's lit cycle runs cells 1..10; cell 11 is the closed door.
constexpr int kRestLitCells = 10;
constexpr int kRestClosedCell = 11;

void LoadSheet(const CellSheet& sheet, std::span<int> cells) {
  Gfx_LoadImageCells(sheet.path, sheet.count, sheet.columns, sheet.rows, sheet.size, sheet.size, cells.data(), 0);
}

void FreeCells(std::span<int> cells) {
  for (int& c : cells) {
    Gfx_FreeImage(c, 0);
    c = -1;
  }
}

void DrawAtWorld(int x, int y, int image) {
  Gfx_DrawRotated(WorldToScreenX(x), WorldToScreenY(y), 1.0, 0.0, image, 1);
}

template <typename Draw>
void Blended(int mode, int value, Draw draw) {
  Gfx_SetBlend(mode, value);
  draw();
  Gfx_SetBlend(0, 0);
}

// Up and down between 0 and `peak` once every 2 * half frames.
int Pulse(int t, int half, int peak) {
  const int p = t % (2 * half);
  return p < half ? p * peak / half : (2 * half - p) * peak / half;
}

// The floor's diagonal axes, along which the spots are laid out.
struct Diagonals {
  int u, v;
};
Diagonals ToDiagonals(int x, int y) { return {y - x / 2, y + x / 2}; }

bool Within(int value, int low, int high) { return low <= value && value <= high; }

// The machine's spot on the deck: a diamond in front of its panel.
bool OnDeckMachine(Diagonals d, int mx, int my) {
  return d.v >= (my + 222) + (mx + 80) / 2 && d.u >= (my + 187) - (mx + 150) / 2 &&
         d.v <= (my + 217) + (mx + 170) / 2 && d.u <= (my + 232) - (mx + 80) / 2;
}

// A spot in front of one of the laboratory's props at (px, py).
bool OnLabProp(Diagonals d, int px, int py) {
  return d.v <= (py + 20) + (px + 20) / 2 && d.u >= (py - 15) - (px - 50) / 2 &&
         d.v >= (py + 35) + (px - 150) / 2 && d.u <= (py + 50) - (px - 80) / 2;
}

}  // namespace

void LoungeProps::Setup(int width, int height, int newLayout) {
  areaWidth = width;
  areaHeight = height;
  layout = newLayout == LoungeLayout::Laboratory ? LoungeLayout::Laboratory : LoungeLayout::Deck;
  const PropPlaces& p = kPlaces[layout];
  gateX = p.gateX;
  gateY = p.gateY;
  restX = p.restX;
  restY = p.restY;
  machineX = p.machineX;
  machineY = p.machineY;
  animCell = 0;
  animTimer = 100;
  machineActive = false;
  LoadImages();
}

void LoungeProps::LoadImages() {
  if (layout == LoungeLayout::Deck) {
    LoadSheet({"Images/Lounge/Lounge_Parts.png", 4, 4, 1, 512}, gateCells);
    LoadSheet({"Images/Lounge/Lounge_Parts2.png", 5, 5, 1, 128}, gateParticleCells);
    LoadSheet({"Images/Lounge/Lounge_Parts3.png", 4, 4, 1, 128}, machineLightCells);
    LoadSheet({"Images/Lounge/Lounge_Parts4.png", 12, 6, 2, 256}, gateBeamCells);
    LoadSheet({"Images/Lounge/Lounge_UpdateMachine.png", 12, 6, 2, 512}, machineCells);
    LoadSheet({"Images/Lounge/Lounge_UpdateMachine_Recover.png", 6, 6, 1, 512}, machineRecoverCells);
    LoadSheet({"Images/Lounge/Lounge_UpdateMachine_Update.png", 6, 6, 1, 512}, machineUpdateCells);
    LoadSheet({"Images/Lounge/Lounge_UpdateMachine_Buff.png", 6, 6, 1, 512}, machineBuffCells);
    // All twelve cells of the 6 x 2 sheet: the lit cycle reaches cell 10 and the closed
    // door is cell 11, so cutting only ten would leave both undrawn.
    LoadSheet({"Images/Lounge/Lounge_RestGate.png", 12, 6, 2, 512}, restDoorCells);
  } else {
    LoadSheet({"Images/Lounge/Lounge_Vode_parts4.png", 3, 3, 1, 128}, labGateCells);
    LoadSheet({"Images/Lounge/Lounge_Vode_update.png", 5, 5, 1, 128}, labMachineCells);
    LoadSheet({"Images/Lounge/Lounge_Vode_rest.png", 12, 6, 2, 128}, labRestCells);
  }
}

void LoungeProps::FreeImages() {
  for (std::span<int> cells :
       {std::span<int>(gateCells), std::span<int>(gateParticleCells), std::span<int>(machineLightCells),
        std::span<int>(gateBeamCells), std::span<int>(machineCells), std::span<int>(machineRecoverCells),
        std::span<int>(machineUpdateCells), std::span<int>(machineBuffCells), std::span<int>(restDoorCells),
        std::span<int>(labGateCells), std::span<int>(labMachineCells), std::span<int>(labRestCells)}) {
    FreeCells(cells);
  }
}

int LoungeProps::MachineCell() const {
  const int step = animTimer < kMachineSwitchFrames ? (animTimer / 3) % kMachineSwitchCells : kMachineSwitchCells;
  if (layout == LoungeLayout::Laboratory) {
    // One row of five: opening counts up to the lit cell, closing back down.
    const int lit = kMachineSwitchCells - 1;
    const int opened = step < lit ? step : lit;
    return machineActive ? opened : lit - opened;
  }
  // Deck: the first row opens (0..5), the second closes (6..11).
  return machineActive ? step : 6 + step;
}

int LoungeProps::RestDoorCell() const {
  return RestRoomOpen ? (animTimer / 3) % kRestLitCells + 1 : kRestClosedCell;
}

void LoungeProps::DrawBack() {
  if (layout == LoungeLayout::Laboratory) {
    DrawAtWorld(restX, restY, labRestCells[RestDoorCell()]);
    DrawAtWorld(machineX, machineY, labMachineCells[MachineCell()]);
    // The pad only glows while it can be used.
    DrawAtWorld(gateX, gateY, labGateCells[GateOpen ? (animTimer / 10) % 2 + 1 : 0]);
    return;
  }
  DrawAtWorld(restX, restY, restDoorCells[RestDoorCell()]);
  // The gate's floor ring and frame; its light only while it is open.
  DrawAtWorld(gateX, gateY, gateCells[3]);
  DrawAtWorld(gateX, gateY, gateCells[0]);
  if (GateOpen) {
    Blended(1, 120 + Pulse(animTimer, 60, 135), [&] { DrawAtWorld(gateX, gateY, gateCells[1]); });
    Blended(2, 200, [&] { DrawAtWorld(gateX, gateY, gateBeamCells[(animTimer / 4) % 12]); });
  }
  DrawAtWorld(machineX, machineY, machineCells[MachineCell()]);
  if (machineActive) {
    // The three screens wake one after the other once the panel is open.
    const int* screens[3] = {machineRecoverCells, machineUpdateCells, machineBuffCells};
    for (int i = 0; i < 3; ++i) {
      const int t = animTimer - kMachineSwitchFrames - 10 * i;
      if (t >= 0) DrawAtWorld(machineX, machineY, screens[i][(t / 6) % 6]);
    }
  }
}

void LoungeProps::DrawFront() {
  if (layout == LoungeLayout::Laboratory) return;
  if (GateOpen) {
    // Two streams of particles rising through the gate, half a cycle apart.
    const int a = (animTimer / 6) % 5;
    const int b = (animTimer / 6 + 2) % 5;
    DrawAtWorld(gateX - 40, gateY + 20, gateParticleCells[a]);
    DrawAtWorld(gateX + 40, gateY, gateParticleCells[b]);
    Blended(1, 80, [&] { DrawAtWorld(gateX, gateY, gateCells[2]); });
  }
  // The machine's status lamps blink while the machine may be used.
  const int lamp = MachineOpen ? (animTimer / 20) % 2 + (machineActive ? 2 : 0) : 0;
  DrawAtWorld(machineX + 90, machineY - 150, machineLightCells[lamp]);
}

int LoungeProps::FindSpot(int x, int y) const {
  const Diagonals d = ToDiagonals(x, y);
  if (layout == LoungeLayout::Deck) {
    if (Within(d.u, -330, -270) && Within(d.v, 1630, 1710)) return LoungeSpot::Gate;
    if (Within(d.v, 1938, 2008) && (Within(d.u, 568, 638) || Within(d.u, 278, 348) || Within(d.u, -12, 58))) {
      return LoungeSpot::RestRoom;
    }
    if (OnDeckMachine(d, machineX, machineY)) return LoungeSpot::Machine;
    return LoungeSpot::None;
  }
  const int dx = x - gateX;
  const int dy = y - gateY;
  if (dx * dx + dy * dy <= 40 * 40) return LoungeSpot::Gate;
  if (OnLabProp(d, restX, restY)) return LoungeSpot::RestRoom;
  if (OnLabProp(d, machineX, machineY)) return LoungeSpot::Machine;
  return LoungeSpot::None;
}
