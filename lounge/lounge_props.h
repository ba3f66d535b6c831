// The lounge deck's props: the gate, the rest-room door and the update machine, drawn
// at their spots with looping animations. The lounge and the story events on its deck
// share them.
#pragma once

#include <cstdint>
#include <vector>

// Which spots of the lounge can be used; the lounge's crew script sets them each time it
// starts, and some story events set the rest room's before handing back to the lounge.
extern bool GateOpen;
extern bool RestRoomOpen;
extern bool MachineOpen;

class LoungeProps {
 public:
  // Places the props for the layout (0 for the first missions' deck, 1 later), restarts
  // their animations and loads the pictures.
  void Setup(int areaWidth, int areaHeight, int layout);
  void LoadImages();
  void FreeImages();
  void DrawBack();   // behind the characters
  void DrawFront();  // in front of them

  int32_t layout = 0;
  int32_t gateX = 0, gateY = 0;
  int32_t restX = 0, restY = 0;
  int32_t machineX = 0, machineY = 0;
  int32_t areaWidth = 0, areaHeight = 0;
  int32_t animCell = 0;
  int32_t animTimer = 100;
  bool machineActive = false;

  // Picture cells, one list per sheet of the layout, in the order the sheets are listed.
  std::vector<std::vector<int32_t>> sheets;

 private:
  int32_t Cell(int sheet, int index) const;
  void DrawCentred(int worldX, int worldY, int sheet, int index) const;
  int RestDoorCell() const;
  int MachineCell() const;
};
