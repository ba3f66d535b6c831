#include "platform/sdl/x11_start.h"

#include <SDL_syswm.h>

#include <cstdlib>

#if defined(TIVA_HAVE_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace sdl_backend {

void NoComposeTable() { setenv("XCOMPOSEFILE", "/dev/null", 0); }

#if defined(TIVA_HAVE_X11)
namespace {

// The window a running manager names on the root window and again on itself; a
// manager that has gone leaves the first behind, pointing at nothing or elsewhere.
Window NamedCheckWindow(Display* display, Window on, Atom check) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window named = None;
  if (XGetWindowProperty(display, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
          Success &&
      type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
    named = *reinterpret_cast<Window*>(data);
  }
  if (data != nullptr) XFree(data);
  return named;
}

int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

bool ManagerRuns(Display* display) {
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const Window wm = NamedCheckWindow(display, DefaultRootWindow(display), check);
  if (wm == None) return false;
  // A stale window id may name nothing any more: not an error worth dying of.
  XSync(display, False);
  auto* previous = XSetErrorHandler(IgnoreErrors);
  const bool alive = NamedCheckWindow(display, wm, check) == wm;
  XSync(display, False);
  XSetErrorHandler(previous);
  return alive;
}

}  // namespace

bool FullScreenChangesNothing(SDL_Window* window, int width, int height) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
  SDL_Rect bounds{};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return false;
  if (bounds.x != 0 || bounds.y != 0 || bounds.w != width || bounds.h != height) return false;
  return !ManagerRuns(info.info.x11.display);
}
#else
bool FullScreenChangesNothing(SDL_Window*, int, int) { return false; }
#endif

}  // namespace sdl_backend
