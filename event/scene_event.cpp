/*
 * Plays one story event as a scene. initialise reads the event number from Progress, takes its
 * row, and builds the area, lounge props, actors and text images from it. After the first
 * kStillFrames frames, update advances the area each frame, runs the row's script, checks for a
 * skip and places the actors' sprites. The script drives the event through the step operations
 * below, which do their setup when stepFrame is 0, the first frame of a step.
 */
#include "event/scene_event.h"

#include <string>

#include "app/key_help.h"
#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "app/text.h"
#include "app/worded_pictures.h"
#include "event/dialogue_box.h"
#include "event/event_rows.h"
#include "lounge/lounge_props.h"
#include "scenes/fade_sheet.h"
#include "world/area_mgr.h"

namespace {
// Tracks 0 to 8 of the sound bank's music, every one of which CheckSkip fades while it plays.
constexpr int kBgmTracks = 9;
// The music fade a skip plays over its darkening sheet.
constexpr int kSkipMusicFrames = 40;
}  // namespace

Scene_Event::Scene_Event(ISceneChanger* changer) : BaseScene(changer) {}

Scene_Event::~Scene_Event() = default;

void Scene_Event::LoadOwnResources() {
  blackImage = Gfx_LoadImage("Images/Common/black.png", 0);
  skipFont = Font_Create("M+ 1c black", 15, 10, 3, -1, -1, 0, -1);
}

// eventVolume3q is where a skip's music fade starts: a music volume of 200 gives 150.
void Scene_Event::initialise() {
  LoadOwnResources();
  DialogueBox::Instance().Init();
  blackAlpha = 255;
  skipAlpha = 0;
  textImageAlpha = 0;
  page = 0;
  stepFrame = 0;
  sceneFrame = 0;
  textImage = -1;
  eventVolume = Settings.bgmVolume;
  eventVolume3q = Settings.bgmVolume * 3 / 4;
  eventNumber = Progress.eventNumber;

  row = &RowOfEvent(eventNumber);
  step = row->startStep;
  // Only Closed and Open touch the lounge's rest-room door; Unchanged leaves it as it was.
  if (row->restRoom != RestRoomSetting::Unchanged) RestRoomOpen = row->restRoom == RestRoomSetting::Open;
  followX = row->followX;
  followY = row->followY;
  AreaMgr& area = AreaMgr::Instance();
  area.Load(row->area, &followX, &followY, false);
  FreeCamera = false;
  area.UpdateCamera();
  if (row->props) {
    props = std::make_unique<LoungeProps>();
    props->Setup(AreaWidth, AreaHeight, 0);
  }
  // Actors keep the row's order with None places dropped, so actors[1] exists only when both
  // places are filled; event 12's doctor ends up at index 0.
  actors.clear();
  for (const ActorPlace& place : row->actors) {
    if (place.sheet == ActorSheet::None) continue;
    EventActor actor;
    actor.x = place.x;
    actor.y = place.y;
    actors.push_back(actor);
  }
  textImages.assign(row->textImages.size(), -1);
  LoadEventImages();
  for (EventActor& actor : actors) {
    actor.cell = 0;
    actor.mirror = 0;
    actor.animCounter = 0;
    actor.firstCell = 0;
    actor.cellCount = 1;
    actor.cellFrames = 1;
    actor.screenX = WorldToScreenX(static_cast<int>(actor.x));
    actor.screenY = WorldToScreenY(static_cast<int>(actor.y));
  }
}

void Scene_Event::LoadEventImages() {
  size_t next = 0;
  for (const ActorPlace& place : row->actors) {
    if (place.sheet == ActorSheet::None) continue;
    const SheetFile& sheet = SheetOf(place.sheet);
    Gfx_LoadImageCells(sheet.path, sheet.cells, sheet.columns, sheet.rows, sheet.cellW, sheet.cellH,
                       actors[next++].cells, 0);
  }
  for (size_t i = 0; i < row->textImages.size(); ++i) {
    textImages[i] = Gfx_LoadImage(PicturePath(row->textImages[i]).c_str(), 0);
  }
}

// The box is made visible again because a skip hides it. All pictures and fonts are freed, the
// box's included, which is why its users call Init again.
void Scene_Event::finalise() {
  DialogueBox::Instance().visible = true;
  AreaMgr::Instance().FreeImages();
  AreaMgr::Destroy();
  if (props) props->FreeImages();
  Gfx_FreeAllImages(0);
  Font_FreeAll();
}

void Scene_Event::reload() {
  LoadOwnResources();
  DialogueBox::Instance().Reload();
  AreaMgr::Instance().LoadImages();
  if (props) props->LoadImages();
  LoadEventImages();
}

void Scene_Event::AdvanceArea() {
  AreaMgr& area = AreaMgr::Instance();
  ++area.frameCount;
  if (area.eventTriggered) ++area.eventFrames;
  area.UpdateCamera();
  ++area.tickCount;
  if (props) ++props->animTimer;
}

// The cell cycles through cellCount cells from firstCell, cellFrames frames each: counter 7, 3
// frames, 4 cells and first cell 8 give 7/3 = 2, 2 % 4 = 2, cell 10.
void Scene_Event::PlaceActorsOnScreen() {
  for (EventActor& actor : actors) {
    WorldToScreen(actor.x, actor.y, &actor.screenX, &actor.screenY);
    actor.cell = actor.animCounter / actor.cellFrames % actor.cellCount + actor.firstCell;
    ++actor.animCounter;
  }
}

void Scene_Event::update() {
  if (sceneFrame >= kStillFrames) {
    AdvanceArea();
    if (row->script != nullptr) {
      row->script(*this);
    } else {
      // A number with no event behind it has nothing to show: straight on to the lounge.
      RequestScene(SceneId::Lounge);
    }
    // Runs after the script, so a skip's step overrides whatever step the script left.
    if (row->skip.allowed) CheckSkip(row->skip.limit, row->skip.scene, row->skip.event);
    PlaceActorsOnScreen();
    ++stepFrame;
  }
  ++sceneFrame;
}

// A 300-frame cycle that rises from 0 to 255 over 150 frames, then falls back; frames 75 and 225
// of the cycle both give 127.
int Scene_Event::SkipPromptAlpha() const {
  const int p = sceneFrame % 300;
  if (p < 150) return p * 255 / 150;
  return static_cast<int>((1.0f - static_cast<float>(p - 150) / 150.0f) * 255.0f);
}

void Scene_Event::draw() {
  AreaMgr& area = AreaMgr::Instance();
  area.DrawBack();
  if (props) props->DrawBack();
  for (const EventActor& actor : actors) {
    Gfx_SetBlend(1, 255);
    Gfx_DrawRotated(actor.screenX, actor.screenY, 1.0, 0.0, actor.cells[actor.cell], 1, actor.mirror);
    Gfx_SetBlend(0, 0);
  }
  area.DrawFront();
  if (props) props->DrawFront();

  DrawBlackSheet(blackImage, blackAlpha);
  if (textImage != -1) {
    Gfx_SetBlend(1, textImageAlpha);
    Gfx_Draw(0, 0, textImages[textImage], 1);
    Gfx_SetBlend(0, 0);
  }
  if (row->skip.allowed) {
    Gfx_SetBlend(1, SkipPromptAlpha());
    const std::string bound = KeyHelpText("event.skip_prompt.bound", {Action::Skip});
    Font_Draw(0, 0, bound.empty() ? Text("event.skip_prompt") : bound.c_str(), Gfx_Color(255, 255, 255), skipFont, 0);
    Gfx_SetBlend(0, 0);
  }
  DrawBlackSheet(blackImage, skipAlpha);
  if (textBoxShown) DialogueBox::Instance().Draw();
}

// --- step operations ----------------------------------------------------------------

void Scene_Event::NextStep() {
  ++step;
  stepFrame = -1;  // the end-of-frame count makes it 0 for the new step
}

void Scene_Event::FadeInStep() {
  if (::FadeInStep(blackAlpha)) {
    blackAlpha = 0;
    NextStep();
  }
}

// Also fades the typing sound one step each frame, so a page's sound dies out along with the fade.
void Scene_Event::FadeOutStep() {
  if (::FadeOutStep(blackAlpha)) {
    blackAlpha = 255;
    NextStep();
  }
  DialogueBox::Instance().FadeTypingSound();
}

// Update returns true once a finished page sees Enter. With pages 3 that happens three times, and
// the third time hides the box, resets page to 0 and moves to the next step.
void Scene_Event::RunDialogue(int pages) {
  textBoxShown = true;
  if (!DialogueBox::Instance().Update()) return;
  if (page < pages - 1) {
    ++page;
  } else {
    page = 0;
    textBoxShown = false;
    NextStep();
  }
}

void Scene_Event::MoveSecondActor(int targetX, int targetY) {
  EventActor& actor = actors[1];
  if (stepFrame == 0) {
    actorToX = targetX;
    actorToY = targetY;
    actorFromX = static_cast<int>(actor.x);
    actorFromY = static_cast<int>(actor.y);
  }
  // Each frame moves a hundredth of the distance, cut to an integer: from 1600 to 800 moves 8 a
  // frame, and a distance of 150 moves 1.
  actor.x += static_cast<float>((actorToX - actorFromX) / 100);
  actor.y += static_cast<float>((actorToY - actorFromY) / 100);
}

void Scene_Event::MoveFollowPoint(int targetX, int targetY, int frames) {
  if (stepFrame == 0) {
    followToX = targetX;
    followToY = targetY;
    followFromX = static_cast<int>(followX);
    followFromY = static_cast<int>(followY);
  }
  followX += static_cast<float>((followToX - followFromX) / frames);
  followY += static_cast<float>((followToY - followFromY) / frames);
}

void Scene_Event::SetActorAnim(int actor, int cellFrames, int cellCount, int firstCell, int mirror) {
  EventActor& a = actors[actor];
  // The counter restarts only on a step's first frame, so the new cycle begins at firstCell while
  // later calls keep it running.
  if (stepFrame == 0) a.animCounter = 0;
  a.cellFrames = cellFrames;
  a.cellCount = cellCount;
  a.firstCell = firstCell;
  a.mirror = mirror;
}

void Scene_Event::RampBgm(int fromFrame, int toFrame, int fromVolume, int toVolume, int track) {
  int volume;
  // Linear between the two frames. From frame 0 to 40 and volume 150 to 0, frame 20 sets 75 and
  // frame 40 sets 0; any other frame leaves the volume alone.
  if (stepFrame >= fromFrame && stepFrame < toFrame) {
    volume = fromVolume + (stepFrame - fromFrame) * (toVolume - fromVolume) / (toFrame - fromFrame);
  } else if (stepFrame == toFrame) {
    volume = toVolume;
  } else {
    return;
  }
  SoundBank::Instance().SetBgmVolume(track, volume);
}

void Scene_Event::PlayBgmIfStopped(int track) {
  const int bgm = SoundBank::Instance().Bgm[track];
  if (Snd_IsPlaying(bgm) == 0) Snd_Play(bgm, 3, 1);
}

void Scene_Event::StopBgmAt(int frame, int track) {
  SoundBank& bank = SoundBank::Instance();
  // Acts once, on the given frame, and only on a track that is playing; afterwards the volume goes
  // back to the event's music volume.
  if (Snd_IsPlaying(bank.Bgm[track]) == 0 || stepFrame != frame) return;
  bank.fadeCounter = 0;
  bank.fadeLength = 1;
  bank.FadeBgmStep(track);
  bank.SetBgmVolume(track, eventVolume);
}

void Scene_Event::RequestScene(SceneId scene) { sceneChanger->ChangeScene(scene); }

void Scene_Event::CheckSkip(int limit, SceneId scene, int event) {
  // Space counts only on the frame it is pressed, and only before the row's limit step. Setting
  // stepFrame to -1 makes the music ramp count from 0 on the next frame.
  if (KeyCounter[Key::Space] == 1 && step < limit) {
    step = kSkipFading;
    stepFrame = -1;
  }
  // Checked before the fade, so the scene change comes on the frame after the fade ends.
  if (step == kSkipDone) {
    Progress.eventNumber = event;
    RequestScene(scene);
  }
  if (step != kSkipFading) return;
  skipAlpha = skipAlpha + kFadeStep > 255 ? 255 : skipAlpha + kFadeStep;
  const SoundBank& bank = SoundBank::Instance();
  bool playing = false;
  for (int track = 0; track < kBgmTracks; ++track) {
    if (Snd_IsPlaying(bank.Bgm[track]) == 0) continue;
    RampBgm(0, kSkipMusicFrames, eventVolume3q, 0, track);
    StopBgmAt(kSkipMusicFrames, track);
    playing = playing || Snd_IsPlaying(bank.Bgm[track]) != 0;
  }
  // The skip ends only when the sheet is opaque and no track is still playing.
  if (skipAlpha == 255 && !playing) {
    step = kSkipDone;
    stepFrame = -1;
  }
  DialogueBox& box = DialogueBox::Instance();
  box.FadeTypingSound();
  // The box stays hidden for the rest of the skip; finalise shows it again.
  box.visible = false;
}
