// One story event: actors standing and walking on an area, a camera point the area
// follows, fades, text images, music cues and typed dialogue, played step by step by
// the event's script until it asks for the next scene or the player skips it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/scene.h"

struct EventRow;
class LoungeProps;

struct EventActor {
  int32_t cells[20] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  float x = 0.0f;  // world position of the sprite's centre
  float y = 0.0f;
  int32_t screenX = 0;
  int32_t screenY = 0;
  int32_t cell = 0;
  int32_t mirror = 0;
  int32_t animCounter = 0;
  int32_t firstCell = 0;
  int32_t cellCount = 1;
  int32_t cellFrames = 1;
};

class Scene_Event : public BaseScene {
 public:
  // Steps a skip runs through; no script has steps this high.
  static constexpr int kSkipFading = 1000;
  static constexpr int kSkipDone = 1001;
  // Nothing moves for this many frames: black, with only the skip prompt.
  static constexpr int kStillFrames = 60;

  explicit Scene_Event(ISceneChanger* changer);
  ~Scene_Event() override;

  void initialise() override;
  void finalise() override;
  void update() override;
  void draw() override;
  void reload() override;

  // --- step operations the scripts are written in ---
  void NextStep();
  void FadeInStep();
  void FadeOutStep();
  void RunDialogue(int pages);
  void MoveSecondActor(int targetX, int targetY);
  void MoveFollowPoint(int targetX, int targetY, int frames);
  void SetActorAnim(int actor, int cellFrames, int cellCount, int firstCell, int mirror);
  void RampBgm(int fromFrame, int toFrame, int fromVolume, int toVolume, int track);
  void PlayBgmIfStopped(int track);
  void StopBgmAt(int frame, int track);
  void CheckSkip(int limit, SceneId scene, int event);
  void RequestScene(SceneId scene);

  int32_t eventNumber = 0;
  std::vector<EventActor> actors;
  std::unique_ptr<LoungeProps> props;  // only in the events on the lounge deck
  std::vector<int32_t> textImages;
  int32_t textImage = -1;
  int32_t textImageAlpha = 0;
  int32_t blackImage = -1;
  int32_t skipFont = -1;
  int32_t blackAlpha = 255;
  int32_t skipAlpha = 0;
  int32_t step = 0;
  int32_t page = 0;
  int32_t stepFrame = 0;
  int32_t sceneFrame = 0;
  float followX = 0.0f;
  float followY = 0.0f;
  bool textBoxShown = false;
  int32_t eventVolume = 0;
  int32_t eventVolume3q = 0;

  const EventRow& Row() const { return *row; }

 private:
  void LoadOwnResources();
  void LoadEventImages();
  void AdvanceArea();
  void PlaceActorsOnScreen();
  int SkipPromptAlpha() const;

  const EventRow* row = nullptr;
  // Where MoveSecondActor and MoveFollowPoint started and where they go, in whole pixels.
  int32_t actorFromX = 0, actorFromY = 0, actorToX = 0, actorToY = 0;
  int32_t followFromX = 0, followFromY = 0, followToX = 0, followToY = 0;
};
