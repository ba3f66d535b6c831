// The lounge's standing decorations (the gate, the rest-room door and the update machine)
// and the three floor spots where Enter uses them. Story events on the lounge deck draw
// the same object.
#pragma once

// Which spots may be used; the crew script sets them each time the lounge starts, story
// events set the rest room's too. The rest-room door is drawn lit while it is open.
extern bool GateOpen;
extern bool RestRoomOpen;
extern bool MachineOpen;

// What FindSpot reports.
namespace LoungeSpot {
enum : int { None = -1, Gate = 0, RestRoom = 1, Machine = 2 };
}

// Prop layouts: the deck of the first missions, then the laboratory.
namespace LoungeLayout {
enum : int { Deck = 0, Laboratory = 1 };
}

class LoungeProps {
 public:
  // Positions from the layout's table, the machine switched off, the cells loaded.
  void Setup(int areaWidth, int areaHeight, int layout);
  void LoadImages();
  void FreeImages();
  void DrawBack();   // behind the characters
  void DrawFront();  // in front of them
  // The spot under the world point, or LoungeSpot::None.
  int FindSpot(int x, int y) const;
  // The machine's sheet cell this frame (opening while active, closing after).
  int MachineCell() const;
  // The rest-room door's cell this frame: a lit cycle while open, the closed cell otherwise.
  int RestDoorCell() const;

  int layout = LoungeLayout::Deck;
  int gateX = 0;
  int gateY = 0;
  int restX = 0;
  int restY = 0;
  int machineX = 0;
  int machineY = 0;
  int areaWidth = 0;
  int areaHeight = 0;
  int animCell = 0;
  int animTimer = 100;  // frames since the machine last changed, +1 every lounge frame
  bool machineActive = false;

  // Deck (layout 0).
  int gateCells[4] = {-1, -1, -1, -1};
  int gateParticleCells[5] = {-1, -1, -1, -1, -1};
  int machineLightCells[4] = {-1, -1, -1, -1};
  int gateBeamCells[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int machineCells[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int machineRecoverCells[6] = {-1, -1, -1, -1, -1, -1};
  int machineUpdateCells[6] = {-1, -1, -1, -1, -1, -1};
  int machineBuffCells[6] = {-1, -1, -1, -1, -1, -1};
  int restDoorCells[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  // Laboratory (layout 1).
  int labGateCells[3] = {-1, -1, -1};
  int labMachineCells[5] = {-1, -1, -1, -1, -1};
  int labRestCells[12] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
};
