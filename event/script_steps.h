// The vocabulary the event scripts are written in, on top of the scene's step operations.
#pragma once

#include <span>

#include "event/scene_event.h"

namespace script {

// The step runs until its frame counter reaches n, then hands over to the next.
inline void Frames(Scene_Event& e, int n) {
  if (e.stepFrame > n - 1) e.NextStep();
}
// The step ends after the frame in which `done` holds.
inline void Until(Scene_Event& e, bool done) {
  if (done) e.NextStep();
}
inline void Camera(Scene_Event& e, float dx, float dy) {
  e.followX += dx;
  e.followY += dy;
}
inline void Walk(Scene_Event& e, int actor, float dx, float dy) {
  e.actors[actor].x += dx;
  e.actors[actor].y += dy;
}
inline void Anim(Scene_Event& e, int actor, int cellFrames, int cellCount, int firstCell, int mirror) {
  e.SetActorAnim(actor, cellFrames, cellCount, firstCell, mirror);
}
inline int V(const Scene_Event& e) { return e.eventVolume; }
inline int Q(const Scene_Event& e) { return e.eventVolume3q; }

// The current step's pages from the event's text table, one page a call until the last
// is read.
void Dialogue(Scene_Event& e);
// Text images in this order, one every 300 frames; the step ends when they are through.
void ShowTextImages(Scene_Event& e, std::span<const int> order);
// Each text image fades in for 60 frames, stays 120, fades out 60 and leaves 60 empty.
int TextImageAlpha(int stepFrame);
// Starts a music track quietly if it is not already playing.
void StartBgmQuiet(Scene_Event& e, int track);

}  // namespace script
