// Writes the game's picture and sound pack from the catalogue.
//   tiva_assetgen OUTDIR [--only TEXT]... [--archives]
//   tiva_assetgen --icons OUTDIR    the desktop icons, OUTDIR/<n>x<n>/apps/tiva.png
// --only keeps the entries whose path contains TEXT; --archives writes each top folder (Images,
// Sounds) as OUTDIR/<folder>.yrz, with paths relative to that folder, instead of loose files.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/text.h"
#include "tools/assetgen/catalogue.h"
#include "tools/assetgen/paint_icon.h"
#include "tools/assetgen/painters.h"
#include "tools/assetgen/synth.h"
#include "tools/assetgen/text.h"
#include "tools/assetgen/zip_writer.h"

namespace fs = std::filesystem;
using namespace assetpack;

namespace {

std::vector<unsigned char> ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

bool WritePng(const Canvas& c, const fs::path& path) {
  std::vector<uint8_t> bytes = c.Bytes();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), c.width, c.height, 32, c.width * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  if (s == nullptr) return false;
  const bool ok = IMG_SavePNG(s, path.string().c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

// A stream serial from the path, so each file gets its own and every run the same.
int Serial(std::string_view path) {
  uint32_t h = 2166136261u;
  for (char ch : path) h = (h ^ uint8_t(ch)) * 16777619u;
  return int(h & 0x7fffffff);
}

// One file to write: a catalogue entry, or a worded picture's sibling in another language.
struct Job {
  Entry entry;
  std::string path;
};

bool Generate(const Job& job, const fs::path& out) {
  const Entry& e = job.entry;
  const fs::path path = out / fs::path(job.path);
  fs::create_directories(path.parent_path());
  if (e.kind == Kind::Sound) {
    const bool music = e.look == Look::Music;
    const auto samples = music ? SynthMusic(e.variant) : SynthEffect(e.variant);
    const auto ogg = EncodeOgg(samples, Serial(job.path), music ? 0.2f : 0.1f);
    if (ogg.empty()) return false;
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(ogg.data()), std::streamsize(ogg.size()));
    return bool(f);
  }
  Canvas canvas(e.Width(), e.Height());
  if (!Paint(e, canvas)) {
    std::fprintf(stderr, "no painter for %s\n", std::string(e.path).c_str());
    return false;
  }
  return WritePng(canvas, path);
}

// The hicolor theme's layout, so the folder installs as it is.
int WriteIcons(const fs::path& out) {
  int failures = 0;
  for (int size : kIconSizes) {
    const fs::path folder = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    fs::create_directories(folder);
    Canvas canvas(size, size);
    PaintIcon(canvas);
    if (!WritePng(canvas, folder / "tiva.png")) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icons") return WriteIcons(argv[2]);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUTDIR [--only TEXT]... [--archives]\n", argv[0]);
    return 2;
  }
  const fs::path out = argv[1];
  std::vector<std::string> only;
  bool archives = false;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--only" && i + 1 < argc) only.push_back(argv[++i]);
    else if (a == "--archives") archives = true;
  }
  if (SDL_Init(0) != 0 || !OpenFonts()) {
    std::fprintf(stderr, "cannot open SDL or the M+ fonts: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<Job> todo;
  for (const Entry& e : kCatalogue) {
    bool keep = only.empty();
    for (const std::string& o : only) keep = keep || std::string(e.path).find(o) != std::string::npos;
    if (!keep) continue;
    todo.push_back({e, std::string(e.path)});
    for (int language = 1; e.words && language < LanguageCount(); ++language) {
      Entry translated = e;
      translated.language = language;
      todo.push_back({translated, WordedPath(e.path, LanguageCode(language))});
    }
  }
  // Archives are packed from loose files painted aside first.
  const fs::path loose = archives ? out / ".loose" : out;
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < todo.size();) {
      if (!Generate(todo[i], loose)) {
        std::fprintf(stderr, "failed: %s\n", todo[i].path.c_str());
        ++failures;
      }
    }
  };
  std::thread helper(worker);
  worker();
  helper.join();

  if (archives && failures == 0) {
    std::map<std::string, std::vector<std::pair<std::string, std::vector<unsigned char>>>> folders;
    for (const Job& job : todo) {
      const fs::path rel(job.path);
      const std::string top = rel.begin()->string();
      folders[top].push_back({fs::relative(rel, top).generic_string(), ReadFile(loose / rel)});
    }
    for (const auto& [top, entries] : folders)
      if (!WriteZip((out / (top + ".yrz")).string(), entries)) ++failures;
  }
  if (archives) fs::remove_all(loose);
  CloseFonts();
  SDL_Quit();
  std::printf("%zu files, %d failed\n", todo.size(), failures.load());
  return failures == 0 ? 0 : 1;
}
