/*
 * Fills the data folder with stub pictures and sounds so every front-end scene finds its files,
 * then drives scenes frame by frame and counts headless calls. Keys sets KeyCounter the way the
 * main loop does, Run steps it before each update and draw, and Tap is Run with keys down followed
 * by one frame with all keys up.
 */
#include "tests/scenes/front_end_fixture.h"

#include <fstream>

#include "app/main_loop.h"
#include "app/sound_bank.h"

namespace {

// Just enough of a PNG for the backend to read its size.
void WritePng(const std::filesystem::path& path, int width, int height) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  // The 8-byte PNG signature, then the IHDR chunk's length (13) and type; no further chunks are
  // written.
  const unsigned char head[16] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  out.write(reinterpret_cast<const char*>(head), sizeof head);
  for (int v : {width, height}) {
    // Width and height go big-endian, so 1280 becomes 00 00 05 00.
    const unsigned char be[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                 static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    out.write(reinterpret_cast<const char*>(be), 4);
  }
}

}  // namespace

void FrontEndTest::SetUp() {
  HeadlessTest::SetUp();
  for (const char* image : {"Images/Common/black.png", "Images/Title/title.png", "Images/Config/Config_BG.png"}) {
    WritePng(image, 1280, 720);
  }
  WritePng("Images/Title/titleMarker.png", 1280, 720);
  WritePng("Images/Lounge/GUI_RestMessage.png", 500, 100);
  WritePng("Images/Config/Config_Bar.png", 900, 80);
  WritePng("Images/Config/Config_Point.png", 20, 40);
  for (const char* sound : SoundBank::kFiles) {
    std::filesystem::create_directories(std::filesystem::path(sound).parent_path());
    // Only the four-byte "OggS" mark is written.
    std::ofstream(sound, std::ios::binary) << "OggS";
  }
}

void FrontEndTest::Keys(std::initializer_list<int> down) {
  bool held[256] = {};
  for (int k : down) held[k] = true;
  // A held key's counter counts frames held (1, 2, 3…) and drops to 0 when released; keys must be
  // below 256.
  for (int k = 0; k < 256; ++k) KeyCounter[k] = held[k] ? KeyCounter[k] + 1 : 0;
}

void FrontEndTest::Run(Task& scene, int frames, std::initializer_list<int> down) {
  for (int i = 0; i < frames; ++i) {
    Keys(down);
    scene.update();
    scene.draw();
  }
}

void FrontEndTest::Tap(Task& scene, std::initializer_list<int> keys) {
  Run(scene, 1, keys);
  // The all-up frame resets the counters, so a following Tap reads as a fresh press at 1.
  Run(scene, 1);
}

int FrontEndTest::CountCalls(const std::string& op, double firstArg) {
  int n = 0;
  for (const headless::Call& call : headless::Calls()) {
    if (call.op == op && !call.args.empty() && call.args[0] == firstArg) ++n;
  }
  return n;
}

int FrontEndTest::EffectPlays(int sound) {
  int n = 0;
  for (const headless::Call& call : headless::CallsOf("Snd_Play")) {
    if (call.args == std::vector<double>{double(sound), 1, 1}) ++n;
  }
  return n;
}

std::map<int, int> FrontEndTest::FontSizes() {
  std::map<int, int> sizes;
  for (const headless::Call& call : headless::CallsOf("Font_Create")) {
    // A later Font_Create on the same handle overwrites the earlier size.
    sizes[static_cast<int>(call.args[0])] = static_cast<int>(call.args[1]);
  }
  return sizes;
}
