#include "platform/sdl/start_errors.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>

#include "app/text.h"
#include "platform/sdl/quit_signals.h"

namespace sdl_backend {
namespace {

// The catalogue keys, in StartError's order.
constexpr const char* kKeys[] = {"error.start.no_data", "error.start.no_display", "error.start.no_window"};
static_assert(std::size(kKeys) == static_cast<size_t>(StartError::NoWindow) + 1);

const char* KeyOf(StartError error) { return kKeys[static_cast<size_t>(error)]; }

// Every language at once: the box may come up before the player's choice is known, and
// the English line stays readable where the desktop has no Japanese font.
std::string BoxText(StartError error, const std::string& detail) {
  std::string text = std::string(TextIn("en", KeyOf(error))) + "\n" + TextIn("ja", KeyOf(error));
  if (!detail.empty()) text += "\n\n" + detail;
  return text;
}

}  // namespace

bool ReportStartError(const char* program, StartError error, const std::string& detail, bool mayShowBox) {
  std::fprintf(stderr, "%s: %s\n", program, Text(KeyOf(error)));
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
