#include "platform/sdl/start_errors.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>

#include "platform/sdl/quit_signals.h"

namespace sdl_backend {
namespace {

struct Message {
  const char* english;
  const char* japanese;
};

// The one place these texts live, in StartError's order; the English line is also
// what goes to the terminal.
constexpr Message kMessages[] = {
    {"cannot find the game's data (the Images and Sounds folders).",
     "ゲームのデータ（Images と Sounds のフォルダー）が見つかりません。"},
    {"no display to open the game's window on (DISPLAY and WAYLAND_DISPLAY are not usable).",
     "ゲームのウィンドウを開くディスプレイがありません。"},
    {"cannot open the game's window.", "ゲームのウィンドウを開けません。"},
};
static_assert(std::size(kMessages) == static_cast<size_t>(StartError::NoWindow) + 1);

const Message& Find(StartError error) { return kMessages[static_cast<size_t>(error)]; }

std::string BoxText(StartError error, const std::string& detail) {
  const Message& m = Find(error);
  std::string text = std::string(m.english) + "\n" + m.japanese;
  if (!detail.empty()) text += "\n\n" + detail;
  return text;
}

}  // namespace

bool ReportStartError(const char* program, StartError error, const std::string& detail, bool mayShowBox) {
  std::fprintf(stderr, "%s: %s\n", program, Find(error).english);
  if (!detail.empty()) std::fprintf(stderr, "%s\n", detail.c_str());
  std::fflush(stderr);
  if (!mayShowBox || isatty(STDERR_FILENO)) return false;
  // Needs no window nor SDL_Init; fails at once where no display answers.
  SetDialogOpen(true);
  const bool shown =
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Tiva", BoxText(error, detail).c_str(), nullptr) == 0;
  SetDialogOpen(false);
  return shown;
}

}  // namespace sdl_backend
