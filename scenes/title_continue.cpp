#include "scenes/title_continue.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/platform.h"
#include "app/save.h"
#include "app/save_files.h"
#include "app/text.h"
#include "app/warn.h"
#include "lounge/progress_entry.h"
#include "scenes/fade_sheet.h"

namespace {

// Lines inside the message frame (520 x 220, centred on the screen), centred on the
// line of the chapter notice.
constexpr int kMiddleLineY = 347;
constexpr int kLineStep = 30;
constexpr int kLineX = 420;

void DrawPanel(int blackImage, int frameImage, int font, std::initializer_list<std::string_view> lines) {
  DrawBlackSheet(blackImage, 100);
  Gfx_DrawRotated(640, 360, 1.0, 0.0, frameImage, 1, 0);
  int y = kMiddleLineY - static_cast<int>(lines.size() - 1) * kLineStep / 2;
  for (std::string_view line : lines) {
    Font_Draw(kLineX, y, std::string(line).c_str(), Gfx_Color(0, 0, 0), font, 0);
    y += kLineStep;
  }
}

std::string SaveFolder() { return SaveFilePath("Save"); }

}  // namespace

void TitleContinue::Look() {
  choice = FindResumeRecord();
  notice = !choice.found && !choice.faults.empty();
  if (!notice) return;
  for (const std::string& fault : choice.faults) {
    WarnText("error.progress.unreadable", {fault});
  }
  WarnText("error.progress.left_alone", {SaveFolder()});
}

void TitleContinue::Resume() const {
  AdoptProgress(choice.record);
  LoungeEntry = kLoungeEntryAsStored;
}

void TitleContinue::DrawNotice(int blackImage, int frameImage, int font) const {
  // The folder on a line of its own: after a label a home folder's path runs out of the frame.
  const std::string folder = SaveFolder();
  DrawPanel(blackImage, frameImage, font, {Text("title.save_unreadable"), Text("title.save_unreadable.where"), folder});
}

void TitleContinue::DrawNewGameQuestion(int blackImage, int frameImage, int font) const {
  DrawPanel(blackImage, frameImage, font,
            {Text("title.newgame_confirm"), Text("title.newgame_confirm.detail"), Text("title.newgame_confirm.keys")});
}
