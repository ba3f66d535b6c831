// The title: music, the title picture with its flickering menu, the NEWGAME
// confirmation that starts the story and, once the story has been finished, the
// chapter list that replays any battle. Every way out fades to black first.
#pragma once

#include <cstdint>

#include "app/scene.h"
#include "scenes/title_continue.h"

// Row of the chapter list under its marker (0..19): battle ChapterCursor + 1.
extern int32_t ChapterCursor;

enum class TitleState : int32_t { FadeIn = 0, Menu = 1, NewGame = 2, ChapterList = 3, FadeOut = 4, Leave = 5 };
enum class TitleAction : int32_t {
  StartStory = 2,
  StartChapter = 3,
  Options = 4,
  Quit = 5,
  Credit = 6,
  None = 7,
  Continue = 8
};

class Scene_Title : public BaseScene {
 public:
  explicit Scene_Title(ISceneChanger* changer) : BaseScene(changer) {}

  void initialise() override;
  void finalise() override;
  void update() override;
  void draw() override;
  void reload() override;

  TitleState State() const { return state; }
  TitleAction Action() const { return action; }
  int Cursor() const { return cursor; }
  int NewGameRow() const { return newGameRow; }
  int FadeAlpha() const { return fadeAlpha; }
  int ListTop() const { return listTop; }
  int ListRow() const { return listRow; }
  bool ChapterUnlocked() const { return chapterUnlocked; }
  // The unlock notice is up over the menu.
  bool NoticeShown() const;
  // CONTINUE is offered above NEWGAME; the notice that the save cannot be read is up;
  // NEWGAME over a save is waiting for its confirmation.
  bool ContinueOffered() const { return resume.Offered(); }
  bool SaveNoticeShown() const;
  bool AskingNewGame() const { return state == TitleState::NewGame && confirmingNewGame; }

 private:
  void LoadResources();
  void UpdateMenu();
  void UpdateNewGame();
  void UpdateNewGameQuestion();
  void StartStory();
  void UpdateChapterList();
  void UpdateLeave();
  void StartChapterRun();
  void DrawMenuTexts(int textAlpha);
  void DrawChapterNotice();
  void StopTitleMusic();

  int32_t blackImage = -1;
  int32_t titleImage = -1;
  int32_t markerImage = -1;
  int32_t messageFrameImage = -1;
  int32_t menuFont = -1;
  int32_t messageFont = -1;

  int32_t frame = 0;
  int32_t cursor = 0;
  TitleState state = TitleState::FadeIn;
  TitleAction action = TitleAction::None;
  int32_t fadeAlpha = 255;
  int32_t listTop = 0;
  int32_t listRow = 0;
  int32_t newGameRow = 0;        // -1 CONTINUE (with a save), 0 NEWGAME, 1 the chapter list (once unlocked)
  TitleContinue resume;
  bool confirmingNewGame = false;  // NEWGAME chosen over a save, asking first
  bool chapterUnlocked = false;  // copied from the settings at initialise
};
