// The record at the start of every character and attack object: where it stands,
// which way it faces, its state machine with frame timer, and the sprite cell to draw.
#pragma once

struct BasicState {
  float posX = 0.0f;
  float posY = 0.0f;
  int screenX = 0;
  int screenY = 0;
  // The followed point (normally the player's position), so anything can find the player.
  float* targetX = nullptr;
  float* targetY = nullptr;
  int direction = 0;  // 0 up-left, 1 down-left, 2 down-right, 3 up-right
  int state = 0;
  bool stateChanged = false;
  int stateTimer = 0;
  int lifeFrames = 0;
  int animFrame = 0;
  int mirror = 0;

  // Binds targetX/targetY to the camera's current target.
  BasicState();

  void SetState(int s);
  void TickStateTimer();
  void SetAnimFrame(int ticksPerCell, int cellCount, int baseDown, int baseUp);
  void SetAnimFrameReverse();

  // speed is in tenths of a unit step: a diagonal step moves 0.2 x speed across and
  // 0.1 x speed along y. A blocked step moves nothing (no sliding along walls).
  void MoveDiagonal(int dir, int speed, bool ignoreWalls);
  // Directions 0..3 as MoveDiagonal, then 4 up, 5 right, 6 left, 7 down.
  void MoveEightWay(int dir, int speed, bool ignoreWalls);
  // Whether the MoveEightWay step would be blocked; nothing moves.
  bool ProbeStep(int dir, float speed) const;
};

bool IsBlockedAt(int x, int y);

// Where a step of MoveEightWay would land; any other dir stays put.
struct StepPoint {
  float x;
  float y;
};
StepPoint EightWayCandidate(float x, float y, int dir, float speed);
