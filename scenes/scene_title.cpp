#include "scenes/scene_title.h"

#include <string>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/save.h"
#include "app/settings.h"
#include "app/sound_bank.h"
#include "app/text.h"
#include "app/text_layout.h"
#include "app/worded_pictures.h"
#include "scenes/fade_sheet.h"
#include "scenes/title_flicker.h"

int32_t ChapterCursor = 0;

namespace {

struct MenuRow {
  const char* text;  // catalogue key
  int32_t x;
  int32_t y;
};
constexpr MenuRow kMenuRows[4] = {
    {"title.menu.gamestart", 500, 390},
    {"title.menu.options", 539, 430},
    {"title.menu.credit", 556, 470},
    {"title.menu.exit", 590, 510}};
// The second row appears once the story has been finished and opens the chapter list.
constexpr MenuRow kNewGameRows[2] = {{"title.menu.newgame", 530, 450}, {"title.menu.chapter", 534, 490}};
// With a save to resume, CONTINUE stands one row above NEWGAME.
constexpr int32_t kContinueRow = -1;
constexpr int32_t kContinueX = 528;  // centred over NEWGAME
constexpr int32_t kNewGameMarkerY = 50;

constexpr int32_t kChapterCount = 20;
constexpr int32_t kChapterRowsShown = 4;
constexpr int32_t kLastListTop = kChapterCount - kChapterRowsShown;  // 16
constexpr int32_t kChapterListX = 523;

constexpr const char* kChapterNotice = "title.notice.chapter";

bool Pressed(int key) { return KeyCounter[key] == 1; }

int MarkerY(int row) { return row * 40 - 5; }

void PlaySe(int sound) { Snd_Play(sound, 1, 1); }

}  // namespace

void Scene_Title::LoadResources() {
  blackImage = Gfx_LoadImage("Images/Common/black.png", 0);
  titleImage = Gfx_LoadImage(PicturePath("Images/Title/title.png").c_str(), 0);
  markerImage = Gfx_LoadImage("Images/Title/titleMarker.png", 0);
  messageFrameImage = Gfx_LoadImage("Images/Lounge/GUI_RestMessage.png", 0);
  menuFont = Font_Create("M+ 1c black", 40, 10, 2, -1, -1, 0, -1);
  messageFont = Font_Create("M+ 1c black", 20, 5, 2, -1, -1, 0, -1);
}

void Scene_Title::initialise() {
  LoadResources();
  cursor = 0;
  frame = 0;
  fadeAlpha = 255;
  state = TitleState::FadeIn;
  listTop = 0;
  listRow = 0;
  newGameRow = 0;
  confirmingNewGame = false;
  action = TitleAction::None;
  resume.Look();
  chapterUnlocked = Settings.chapterUnlocked != 0;
  SoundBank& bank = SoundBank::Instance();
  bank.fadeCounter = 0;
  bank.fadeLength = 1;
  // Coming back from the options or the credits, the music is still running.
  if (Snd_IsPlaying(bank.Bgm[0]) == 0) Snd_Play(bank.Bgm[0], 3, 1);
  ChapterRun = false;
  ChapterCursor = 0;
}

void Scene_Title::finalise() {
  // The title music is left playing on purpose: it carries on into the options
  // and the credits.
  Gfx_FreeImage(blackImage, 0);
  Gfx_FreeImage(titleImage, 0);
  Gfx_FreeImage(markerImage, 0);
  Gfx_FreeImage(messageFrameImage, 0);
  Font_Free(menuFont);
  Font_Free(messageFont);
}

void Scene_Title::reload() { LoadResources(); }

bool Scene_Title::NoticeShown() const { return state == TitleState::Menu && ChapterNoticePending; }

bool Scene_Title::SaveNoticeShown() const {
  return state == TitleState::Menu && !ChapterNoticePending && resume.NoticePending();
}

void Scene_Title::StopTitleMusic() {
  // A one-step fade stops the track and leaves it at the settings' volume. Armed
  // afresh each time: after backing out of NEWGAME with Enter and Escape together
  // the music may be stopped twice, and a spent counter would leave it silenced.
  SoundBank& bank = SoundBank::Instance();
  bank.fadeCounter = 0;
  bank.fadeLength = 1;
  bank.FadeBgmStep(0);
}

void Scene_Title::update() {
  switch (state) {
    case TitleState::FadeIn:
      if (FadeInStep(fadeAlpha)) state = TitleState::Menu;
      break;
    case TitleState::Menu:
      UpdateMenu();
      break;
    case TitleState::NewGame:
      UpdateNewGame();
      break;
    case TitleState::ChapterList:
      UpdateChapterList();
      break;
    case TitleState::FadeOut:
      if (FadeOutStep(fadeAlpha)) state = TitleState::Leave;
      break;
    case TitleState::Leave:
      UpdateLeave();
      break;
  }
}

void Scene_Title::UpdateMenu() {
  const SoundBank& bank = SoundBank::Instance();
  if (ChapterNoticePending) {
    // The notice holds the menu until it is acknowledged.
    if (Pressed(Key::Enter)) {
      PlaySe(bank.SysDecide);
      ChapterNoticePending = false;
    }
    return;
  }
  if (resume.NoticePending()) {
    if (Pressed(Key::Enter)) {
      PlaySe(bank.SysDecide);
      resume.CloseNotice();
    }
    return;
  }
  if (Pressed(Key::Up)) {
    PlaySe(bank.SysCursor);
    cursor = (cursor + 3) % 4;
  }
  if (Pressed(Key::Down)) {
    PlaySe(bank.SysCursor);
    cursor = (cursor + 1) % 4;
  }
  if (Pressed(Key::Enter)) {
    PlaySe(bank.SysDecide);
    switch (cursor) {
      case 0:
        state = TitleState::NewGame;
        newGameRow = resume.Offered() ? kContinueRow : 0;
        confirmingNewGame = false;
        break;
      case 1:
        action = TitleAction::Options;
        state = TitleState::FadeOut;
        break;
      case 2:
        action = TitleAction::Credit;
        state = TitleState::FadeOut;
        break;
      default:
        StopTitleMusic();
        action = TitleAction::Quit;
        state = TitleState::FadeOut;
        break;
    }
  }
}

void Scene_Title::UpdateNewGame() {
  const SoundBank& bank = SoundBank::Instance();
  if (confirmingNewGame) {
    UpdateNewGameQuestion();
    return;
  }
  const int32_t first = resume.Offered() ? kContinueRow : 0;
  const int32_t last = chapterUnlocked ? 1 : 0;
  if (last > first) {
    // The rows wrap like the menu's.
    if (Pressed(Key::Up)) {
      PlaySe(bank.SysCursor);
      newGameRow = newGameRow == first ? last : newGameRow - 1;
    }
    if (Pressed(Key::Down)) {
      PlaySe(bank.SysCursor);
      newGameRow = newGameRow == last ? first : newGameRow + 1;
    }
  }
  if (newGameRow == 1 && Pressed(Key::Enter)) {
    PlaySe(bank.SysDecide);
    state = TitleState::ChapterList;
    return;
  }
  if (Pressed(Key::Enter)) {
    if (newGameRow == kContinueRow) {
      StopTitleMusic();
      PlaySe(bank.SysDecide);
      action = TitleAction::Continue;
      state = TitleState::FadeOut;
    } else if (resume.Offered()) {
      // The story's first save point would replace the progress kept on disk.
      PlaySe(bank.SysDecide);
      confirmingNewGame = true;
      return;
    } else {
      StartStory();
    }
  }
  // Read in the same frame as Enter: pressing both backs out to the menu, with the
  // music already stopped.
  if (Pressed(Key::Escape)) {
    PlaySe(bank.SysDecide);
    state = TitleState::Menu;
  }
}

void Scene_Title::StartStory() {
  StopTitleMusic();
  PlaySe(SoundBank::Instance().SysDecide);
  action = TitleAction::StartStory;
  state = TitleState::FadeOut;
}

void Scene_Title::UpdateNewGameQuestion() {
  if (Pressed(Key::Enter)) {
    confirmingNewGame = false;
    StartStory();
  } else if (Pressed(Key::Escape)) {
    PlaySe(SoundBank::Instance().SysDecide);
    confirmingNewGame = false;
  }
}

void Scene_Title::UpdateChapterList() {
  const SoundBank& bank = SoundBank::Instance();
  if (Pressed(Key::Up)) {
    PlaySe(bank.SysCursor);
    ChapterCursor = (ChapterCursor + kChapterCount - 1) % kChapterCount;
    if (--listRow < 0) {
      --listTop;
      listRow = 0;
    }
    if (listTop < 0) {
      listTop = kLastListTop;
      listRow = kChapterRowsShown - 1;
    }
  }
  if (Pressed(Key::Down)) {
    PlaySe(bank.SysCursor);
    ChapterCursor = (ChapterCursor + 1) % kChapterCount;
    if (++listRow > kChapterRowsShown - 1) {
      ++listTop;
      listRow = kChapterRowsShown - 1;
    }
    if (listTop > kLastListTop) {
      listTop = 0;
      listRow = 0;
    }
  }
  if (Pressed(Key::Enter)) {
    StopTitleMusic();
    PlaySe(bank.SysDecide);
    ChapterRun = true;
    action = TitleAction::StartChapter;
    state = TitleState::FadeOut;
  } else if (Pressed(Key::Escape)) {
    // Enter wins over Escape here: backing out after the chapter run was chosen
    // would carry ChapterRun into the story, which then never saves.
    PlaySe(bank.SysDecide);
    state = TitleState::NewGame;
  }
}

void Scene_Title::UpdateLeave() {
  LoungeEntry = 0;
  switch (action) {
    case TitleAction::StartStory:
      Progress.eventNumber = 0;
      sceneChanger->ChangeScene(SceneId::Event);
      break;
    case TitleAction::StartChapter:
      StartChapterRun();
      break;
    case TitleAction::Continue:
      resume.Resume();
      sceneChanger->ChangeScene(SceneId::Lounge);
      break;
    case TitleAction::Options:
      ConfigReturn = 0;
      sceneChanger->ChangeScene(SceneId::Config);
      break;
    case TitleAction::Quit:
      QuitRequested = true;
      break;
    case TitleAction::Credit:
      sceneChanger->ChangeScene(SceneId::Credit);
      break;
    case TitleAction::None:
      break;
  }
}

void Scene_Title::StartChapterRun() {
  // A chapter is its battle from new-game progress. Entered with code 0 the lounge
  // would start a new game itself and put the mission back to 1; entered as after a
  // lost battle (2) it takes the progress as it stands, and in a chapter run its gate
  // leads straight to that battle.
  ResetProgress();
  Progress.missionNumber = ChapterCursor + 1;
  ProgressBackup = Progress;
  LoungeEntry = 2;
  sceneChanger->ChangeScene(SceneId::Lounge);
}

void Scene_Title::DrawMenuTexts(int textAlpha) {
  const unsigned white = Gfx_Color(255, 255, 255);
  Gfx_SetBlend(1, textAlpha);
  int markerY = 0;
  bool marker = true;
  switch (state) {
    case TitleState::Menu:
      for (const MenuRow& row : kMenuRows) Font_Draw(row.x, row.y, Text(row.text), white, menuFont, 0);
      markerY = MarkerY(cursor);
      break;
    case TitleState::NewGame:
      if (resume.Offered()) {
        Font_Draw(kContinueX, kNewGameRows[0].y - 40, Text("title.continue"), white, menuFont, 0);
      }
      for (int r = 0; r < (chapterUnlocked ? 2 : 1); ++r) {
        Font_Draw(kNewGameRows[r].x, kNewGameRows[r].y, Text(kNewGameRows[r].text), white, menuFont, 0);
      }
      markerY = kNewGameMarkerY + 40 * newGameRow;
      break;
    case TitleState::ChapterList:
      for (int r = listTop; r < listTop + kChapterRowsShown; ++r) {
        const std::string row = TextFormat("title.chapter.row", {std::to_string(r + 1)});
        Font_DrawFormat(kChapterListX, kMenuRows[0].y + 40 * (r - listTop), white, menuFont, "%s", row.c_str());
      }
      markerY = MarkerY(listRow);
      break;
    default:
      marker = false;
      break;
  }
  if (marker) {
    Gfx_SetBlend(1, FlickerAlpha(kMarkerFlicker, frame));
    Gfx_Draw(0, markerY, markerImage, 1);
  }
}

void Scene_Title::DrawChapterNotice() {
  DrawBlackSheet(blackImage, 100);
  Gfx_DrawRotated(640, 360, 1.0, 0.0, messageFrameImage, 1, 0);
  Font_Draw(CentredX(473, kChapterNotice, messageFont), 347, Text(kChapterNotice), Gfx_Color(0, 0, 0), messageFont, 0);
}

void Scene_Title::draw() {
  DrawMenuTexts(FlickerAlpha(kTextFlicker, frame));
  Gfx_SetBlend(0, 0);
  // The title picture lies over the texts and the marker.
  Gfx_Draw(0, 0, titleImage, 1);
  Font_Draw(10, 10, Text("title.demo"), Gfx_Color(255, 255, 255), menuFont, 0);
  if (NoticeShown()) DrawChapterNotice();
  if (SaveNoticeShown()) resume.DrawNotice(blackImage, messageFrameImage, messageFont);
  if (AskingNewGame()) resume.DrawNewGameQuestion(blackImage, messageFrameImage, messageFont);
  if (state == TitleState::FadeIn || state == TitleState::FadeOut || state == TitleState::Leave) {
    DrawBlackSheet(blackImage, fadeAlpha);
  }
  ++frame;
}
