#include "event/dialogue_box.h"

#include <memory>

#include "app/keys.h"
#include "app/main_loop.h"
#include "app/platform.h"
#include "app/text.h"

namespace {

std::unique_ptr<DialogueBox>& Holder() {
  static std::unique_ptr<DialogueBox> box;
  return box;
}

// Length of the UTF-8 sequence that starts with `lead` (a stray byte counts as one).
int SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// ASCII and the half-width katakana U+FF61..U+FF9F take one byte in the old code page.
int CharWidth(std::string_view text, size_t at, int length) {
  const auto b = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  if (length == 1) return 1;
  if (length == 3 && b(0) == 0xEF) {
    const int code = ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);  // low 12 bits of U+Fxxx
    if (code >= 0xF61 && code <= 0xF9F) return 1;
  }
  return 2;
}

template <typename Visit>
void ForEachChar(std::string_view text, Visit visit) {
  for (size_t at = 0; at < text.size();) {
    int length = SequenceLength(static_cast<unsigned char>(text[at]));
    if (at + length > text.size()) length = static_cast<int>(text.size() - at);
    visit(at, CharWidth(text, at, length));
    at += length;
  }
}

}  // namespace

int DoubleByteWidth(std::string_view text) {
  int width = 0;
  ForEachChar(text, [&](size_t, int w) { width += w; });
  return width;
}

int DialogueLineBreak(std::string_view text, bool atWords) {
  int width = 0;
  int afterSpace = -1;
  int breakAt = -1;
  ForEachChar(text, [&](size_t at, int w) {
    if (breakAt >= 0) return;
    if (width + w > DialogueBox::kLineBytes) {
      // A double-byte character never straddles the two lines.
      breakAt = atWords && afterSpace > 0 ? afterSpace : width;
      return;
    }
    width += w;
    if (text[at] == ' ') afterSpace = width;
  });
  return breakAt >= 0 ? breakAt : DialogueBox::kLineBytes;
}

DialogueBox& DialogueBox::Instance() {
  auto& box = Holder();
  if (!box) box.reset(new DialogueBox());
  return *box;
}

void DialogueBox::ResetForTests() { Holder().reset(); }

void DialogueBox::LoadPictureAndFonts() {
  boxImage = Gfx_LoadImage("Images/Common/textbox3.png", 0);
  textFont = Font_Create("M+ 1c medium", 20, 3, 3, -1, -1, 0, -1);
  nameFont = Font_Create("M+ 1c black", 20, 3, 3, -1, -1, 0, -1);
}

void DialogueBox::Init() {
  LoadPictureAndFonts();
  // Sounds outlive scenes: without this every scene that shows the box would leave one
  // more copy of the typing sound behind.
  Gfx_FreeImage(typeSound, 0);
  typeSound = Snd_Load("Sounds/SYSTEM/System_text.ogg", 3, -1);
  soundFade = 3;
  soundFading = false;
  ClearPage();
  visible = true;
}

void DialogueBox::Reload() { LoadPictureAndFonts(); }

void DialogueBox::SetSpeaker(std::string_view text) {
  if (text != speaker) speaker = text;
}

void DialogueBox::SetMessage(std::string_view text) {
  if (text == message) return;
  message = text;
  partCount = 1;
  if (!IsGameLanguage()) {
    for (char c : message) partCount += c == '\f' ? 1 : 0;
  }
  ShowPart(0);
}

void DialogueBox::ShowPart(int index) {
  part = index;
  size_t begin = 0;
  size_t end = partCount > 1 ? message.find('\f') : std::string::npos;
  for (int i = 0; i < index && end != std::string::npos; ++i) {
    begin = end + 1;
    end = message.find('\f', begin);
  }
  partText.assign(message, begin, end == std::string::npos ? std::string::npos : end - begin);
  glyphs.clear();
  messageBytes = 0;
  ForEachChar(partText, [&](size_t at, int width) {
    glyphs.push_back({static_cast<int32_t>(at), width});
    messageBytes += width;
  });
  lineBreakAt = DialogueLineBreak(partText, !IsGameLanguage());
  RebuildLines();
}

void DialogueBox::FadeTypingSound() {
  Snd_SetVolume(soundFade * 255 / 10, typeSound);
  if (soundFade > 0) {
    --soundFade;
  } else {
    Snd_Stop(typeSound);
    soundFading = false;
  }
}

void DialogueBox::TypeNext() {
  // Two bytes a step, but whole characters only: two ASCII letters, or one wide character.
  int added = 0;
  int bytes = 0;
  size_t i = 0;
  for (; i < glyphs.size() && bytes < revealed; ++i) bytes += glyphs[i].width;
  for (; i < glyphs.size() && added < 2; ++i) added += glyphs[i].width;
  revealed = bytes + added;
  if (revealed > lineBreakAt) {
    currentLine = 1;
    line2Start = lineBreakAt;
  }
}

void DialogueBox::CompletePage() {
  revealed = messageBytes;
  if (revealed > lineBreakAt) {
    currentLine = 1;
    line2Start = lineBreakAt;
  }
}

void DialogueBox::ClearPage() {
  typeCounter = 0;
  revealed = 0;
  line2Start = 0;
  currentLine = 0;
  line1.clear();
  line2.clear();
}

void DialogueBox::RebuildLines() {
  // The UTF-8 bytes of the characters that fill the first `upTo` code-page bytes.
  auto prefix = [this](int upTo) {
    int bytes = 0;
    for (const Glyph& g : glyphs) {
      if (bytes + g.width > upTo) return static_cast<size_t>(g.offset);
      bytes += g.width;
    }
    return partText.size();
  };
  const int shown = revealed < messageBytes ? revealed : messageBytes;
  const size_t breakAt = prefix(lineBreakAt);
  const size_t end = prefix(shown);
  line1.assign(partText, 0, end < breakAt ? end : breakAt);
  if (currentLine == 1 && end > breakAt) {
    // The second line is as long as the first; what would run past it is not shown.
    const size_t limit = prefix(lineBreakAt + kLineBytes);
    line2.assign(partText, breakAt, (end < limit ? end : limit) - breakAt);
  } else {
    line2.clear();
  }
}

bool DialogueBox::Update() {
  if (soundFading) FadeTypingSound();
  // The fade and with it the Enter guard run on the box's own count, so a typing sound
  // that could not be played never leaves the page stuck.
  const bool soundLeft = Snd_IsPlaying(typeSound) != 0 || soundFade > 0;
  if (typeCounter % 2 == 0) {
    if (!MessageComplete()) {
      TypeNext();
      if (Snd_IsPlaying(typeSound) == 0) Snd_Play(typeSound, 3, 1);
    } else if (soundLeft) {
      soundFading = true;
    }
  }
  RebuildLines();
  if (KeyCounter[Key::Enter] != 1) {
    ++typeCounter;
    return false;
  }
  if (soundLeft) soundFading = true;
  if (!MessageComplete()) {
    CompletePage();
    RebuildLines();
    return false;
  }
  if (soundFade == 0 && !soundFading) {
    ClearPage();
    Snd_SetVolume(255, typeSound);
    soundFade = 3;
    if (part + 1 < partCount) {
      ShowPart(part + 1);
      return false;
    }
    return true;
  }
  return false;
}

void DialogueBox::Draw() {
  if (!visible) return;
  const unsigned white = Gfx_Color(255, 255, 255);
  Gfx_Draw(0, 550, boxImage, 1);
  Font_Draw(140 - DoubleByteWidth(speaker) / 2 * 10, 570, speaker.c_str(), white, nameFont, 0);
  Font_Draw(30, 615, line1.c_str(), white, textFont, 0);
  Font_Draw(30, 655, line2.c_str(), white, textFont, 0);
}
