// The options' Keys page: every action with its key and pad button. Enter on a row
// waits for the next key or button, which the action then takes (swapping with the
// action that had it); the last row puts everything back to the defaults. Escape
// always leaves the page: it belongs to no action and cannot be taken.
#pragma once

namespace config_keys {

constexpr int kResetRow = 11;  // after the eleven actions
constexpr int kRowCount = 12;

class KeysPage {
 public:
  void Open();
  bool IsOpen() const { return open_; }
  // One frame while open; the page closes itself on Escape.
  void Update();
  void Draw(int bgImage, int titleFont, int font) const;

  int Cursor() const { return cursor_; }
  bool Waiting() const { return waiting_; }

 private:
  void TakeBinding();
  void Changed();

  bool open_ = false;
  bool waiting_ = false;
  // After a binding the key just bound is still down and may now be Enter's: the
  // page listens again only once Enter has been let go.
  bool enterReleaseNeeded_ = false;
  int cursor_ = 0;
};

}  // namespace config_keys
