#include "lounge/lounge_props.h"

#include <span>

#include "app/platform.h"
#include "world/area_mgr.h"

bool GateOpen = false;
bool RestRoomOpen = false;
bool MachineOpen = false;

namespace {

struct PropSheet {
  const char* path;
  int cells, columns, rows, cellW, cellH;
};

// Layout 0: the deck of the first missions.
enum DeckSheet { GateFrame, GateParticles, MachineLights, GateBeams, Machine, PanelRecover, PanelUpdate,
                 PanelBuff, RestDoor };
constexpr PropSheet kDeckSheets[] = {
    {"Images/Lounge/Lounge_Parts.png", 4, 4, 1, 512, 512},
    {"Images/Lounge/Lounge_Parts2.png", 5, 5, 1, 128, 128},
    {"Images/Lounge/Lounge_Parts3.png", 4, 4, 1, 128, 128},
    {"Images/Lounge/Lounge_Parts4.png", 12, 6, 2, 256, 256},
    {"Images/Lounge/Lounge_UpdateMachine.png", 12, 6, 2, 512, 512},
    {"Images/Lounge/Lounge_UpdateMachine_Recover.png", 6, 6, 1, 512, 512},
    {"Images/Lounge/Lounge_UpdateMachine_Update.png", 6, 6, 1, 512, 512},
    {"Images/Lounge/Lounge_UpdateMachine_Buff.png", 6, 6, 1, 512, 512},
    // Twelve cells, not ten: the lit cycle uses cells 1 to 10 and the closed door cell 11.
    {"Images/Lounge/Lounge_RestGate.png", 12, 6, 2, 512, 512},
};
// Layout 1: the laboratory.
enum LabSheet { LabGate, LabMachine, LabRest };
constexpr PropSheet kLabSheets[] = {
    {"Images/Lounge/Lounge_Vode_parts4.png", 3, 3, 1, 128, 128},
    {"Images/Lounge/Lounge_Vode_update.png", 5, 5, 1, 128, 128},
    {"Images/Lounge/Lounge_Vode_rest.png", 12, 6, 2, 128, 128},
};

struct Spots {
  int gateX, gateY, restX, restY, machineX, machineY;
};
constexpr Spots kSpots[2] = {{2100, 620, 1000, 1000, 730, 550}, {175, 480, 1050, 315, 950, 265}};

std::span<const PropSheet> SheetsOf(int layout) {
  return layout == 1 ? std::span<const PropSheet>(kLabSheets) : std::span<const PropSheet>(kDeckSheets);
}

// A triangle wave between lo and hi over `period` frames.
int Pulse(int timer, int period, int lo, int hi) {
  const int half = period / 2;
  const int p = timer % period;
  return lo + (p < half ? p : period - p) * (hi - lo) / half;
}

}  // namespace

void LoungeProps::Setup(int width, int height, int newLayout) {
  layout = newLayout == 1 ? 1 : 0;
  const Spots& s = kSpots[layout];
  gateX = s.gateX;
  gateY = s.gateY;
  restX = s.restX;
  restY = s.restY;
  machineX = s.machineX;
  machineY = s.machineY;
  areaWidth = width;
  areaHeight = height;
  animCell = 0;
  animTimer = 100;
  machineActive = false;
  LoadImages();
}

void LoungeProps::LoadImages() {
  const std::span<const PropSheet> list = SheetsOf(layout);
  sheets.assign(list.size(), {});
  for (size_t i = 0; i < list.size(); ++i) {
    const PropSheet& p = list[i];
    sheets[i].assign(static_cast<size_t>(p.cells), -1);
    Gfx_LoadImageCells(p.path, p.cells, p.columns, p.rows, p.cellW, p.cellH, sheets[i].data(), 0);
  }
}

void LoungeProps::FreeImages() {
  for (const std::vector<int32_t>& cells : sheets) {
    for (int32_t cell : cells) Gfx_FreeImage(cell, 0);
  }
  sheets.clear();
}

int32_t LoungeProps::Cell(int sheet, int index) const {
  if (sheet >= static_cast<int>(sheets.size())) return -1;
  const std::vector<int32_t>& cells = sheets[static_cast<size_t>(sheet)];
  return index >= 0 && index < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(index)] : -1;
}

void LoungeProps::DrawCentred(int worldX, int worldY, int sheet, int index) const {
  Gfx_DrawRotated(WorldToScreenX(worldX), WorldToScreenY(worldY), 1.0, 0.0, Cell(sheet, index), 1, 0);
}

int LoungeProps::RestDoorCell() const { return RestRoomOpen ? (animTimer / 3) % 10 + 1 : 11; }

int LoungeProps::MachineCell() const {
  // Opening cells 0 to 5 while switched on, closing cells 6 to 11 after it is switched off.
  const int first = machineActive ? 0 : 6;
  return animTimer < 15 ? first + (animTimer / 3) % 5 : first + 5;
}

void LoungeProps::DrawBack() {
  if (layout == 1) {
    DrawCentred(gateX, gateY, LabGate, (animTimer / 10) % 3);
    DrawCentred(machineX, machineY, LabMachine, (animTimer / 10) % 5);
    DrawCentred(restX, restY, LabRest, RestDoorCell());
    return;
  }
  DrawCentred(gateX, gateY, GateFrame, 3);
  DrawCentred(gateX, gateY, GateFrame, 0);
  DrawCentred(restX, restY, RestDoor, RestDoorCell());
  DrawCentred(machineX, machineY, Machine, MachineCell());
  // The machine's screen cycles through its three panels.
  const int panel = PanelRecover + (animTimer / 120) % 3;
  Gfx_SetBlend(1, 200);
  DrawCentred(machineX, machineY, panel, (animTimer / 8) % 6);
  Gfx_SetBlend(0, 0);
}

void LoungeProps::DrawFront() {
  if (layout == 1) return;
  Gfx_SetBlend(1, Pulse(animTimer, 120, 90, 230));
  DrawCentred(gateX, gateY, GateFrame, 1);
  Gfx_SetBlend(2, 160);
  DrawCentred(gateX, gateY, GateBeams, (animTimer / 4) % 12);
  Gfx_SetBlend(1, 255);
  DrawCentred(gateX, gateY - 60, GateParticles, (animTimer / 6) % 5);
  DrawCentred(machineX, machineY - 120, MachineLights, (animTimer / 10) % 4);
  Gfx_SetBlend(0, 0);
}
