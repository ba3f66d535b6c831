// The paged text box of story events and crew talk: a speaker's name and a message typed
// one character every second frame over two lines, with a looping typing sound that fades
// out when the page is done. Enter completes a page, then turns it.
//
// Japanese breaks a page's two lines where the first is full, counting bytes of the old
// code page. Other languages break at the last space that fits, and a form feed in a
// page's text splits it into parts shown one after the other, so a translation longer
// than two lines still reads as one page to the script that shows it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Width of a text in the bytes of the Japanese code page the box was laid out for: one
// byte for ASCII and half-width katakana, two for every other character.
int DoubleByteWidth(std::string_view text);

// Where the second line of `text` starts, in those bytes: at the first character that no
// longer fits the first line, or with `atWords` after the last space that still does.
int DialogueLineBreak(std::string_view text, bool atWords);

class DialogueBox {
 public:
  // A line holds 106 bytes of that code page: 53 double-byte characters.
  static constexpr int kLineBytes = 106;

  static DialogueBox& Instance();
  // Drops the instance so the next Instance() starts afresh; tests only.
  static void ResetForTests();

  // Every user calls this in its own initialise: scenes free all pictures and fonts when
  // they end. Starts a blank, visible box.
  void Init();
  // The picture and fonts again after a window-mode switch (the sound survives it).
  void Reload();

  // Neither restarts the typing: a script sets the current page's text every frame.
  void SetSpeaker(std::string_view text);
  void SetMessage(std::string_view text);

  // Once a frame while a dialogue runs: true when the page was finished and Enter pressed.
  bool Update();
  void Draw();
  // One step of the typing sound's fade (volumes 76, 51, 25, 0, then it stops).
  void FadeTypingSound();

  bool MessageComplete() const { return revealed >= messageBytes; }
  // The part of the message on show, and how many parts it has (form feeds + 1).
  int part = 0;
  int partCount = 1;

  int32_t boxImage = -1;
  int32_t textFont = -1;
  int32_t nameFont = -1;
  int32_t typeSound = -1;
  std::string speaker;
  std::string message;  // as set, every part
  std::string partText;  // the part on show
  std::string line1;  // what is shown, in UTF-8
  std::string line2;
  int32_t typeCounter = 0;
  int32_t revealed = 0;    // bytes of the message typed so far
  int32_t line2Start = 0;  // byte where the second line starts
  int32_t currentLine = 0;
  int32_t soundFade = 3;
  bool soundFading = false;
  bool visible = true;

 private:
  DialogueBox() = default;
  void LoadPictureAndFonts();
  void TypeNext();
  void CompletePage();
  void ClearPage();
  void RebuildLines();
  void ShowPart(int index);

  struct Glyph {
    int32_t offset;  // UTF-8 byte offset in the message
    int32_t width;   // 1 or 2
  };
  std::vector<Glyph> glyphs;  // the message, character by character
  int32_t messageBytes = 0;
  int32_t lineBreakAt = kLineBytes;  // byte of the first character that misses line 1
};
