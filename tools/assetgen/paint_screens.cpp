// Full-screen pictures, menus and the status display.
#include <cmath>
#include <string>

#include "tools/assetgen/painters.h"
#include "tools/assetgen/text.h"

namespace assetpack {
namespace {

const Rgba kFrameLine{0.35f, 0.85f, 1.f, 0.9f};
const Rgba kDimLine{0.3f, 0.6f, 0.8f, 0.5f};

// Scatters count soft dots uniformly inside the box, each with radius 0.6 to 1.8 and alpha 0.3 to
// 0.9. The caller's seed picks the random sequence, so the title (seed 7) and options (seed 11)
// screens get different skies.
void Stars(Canvas& c, uint32_t seed, int count, float x0, float y0, float x1, float y1) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const float x = rng.Range(x0, x1), y = rng.Range(y0, y1), s = rng.Range(0.6f, 1.8f);
    c.Circle(x, y, s, Rgba(0.8f, 0.9f, 1.f, rng.Range(0.3f, 0.9f)));
  }
}

// Corner brackets of a frame.
void Brackets(Canvas& c, float x0, float y0, float x1, float y1, float len, float t, const Rgba& col) {
  // Each corner gets two rectangles, a horizontal arm len long and a vertical arm len tall, both t
  // thick and lying inside the box; e.g. the title window's top-left corner is 404..430 by
  // 362..366 plus 404..408 by 362..388.
  c.Rect(x0, y0, x0 + len, y0 + t, col), c.Rect(x0, y0, x0 + t, y0 + len, col);
  c.Rect(x1 - len, y0, x1, y0 + t, col), c.Rect(x1 - t, y0, x1, y0 + len, col);
  c.Rect(x0, y1 - t, x0 + len, y1, col), c.Rect(x0, y1 - len, x0 + t, y1, col);
  c.Rect(x1 - len, y1 - t, x1, y1, col), c.Rect(x1 - t, y1 - len, x1, y1, col);
}

// A translucent panel with a thin light border.
void Plate(Canvas& c, float x0, float y0, float x1, float y1, const Rgba& fill, const Rgba& line, float t = 2) {
  c.Rect(x0, y0, x1, y1, fill);
  c.RectOutline(x0, y0, x1, y1, t, line);
}

// Clears a rounded rectangle with a soft edge so what lies under the picture shows.
void CutWindow(Canvas& c, float x0, float y0, float x1, float y1, float r) {
  // The box is widened by 2 pixels so the soft edge pixels just outside the rectangle are also
  // visited.
  c.ForBox(x0 - 2, y0 - 2, x1 + 2, y1 + 2, [&](int x, int y) {
    const float px = x + .5f, py = y + .5f;
    // dx and dy measure how far the pixel centre lies beyond the inner rectangle shrunk by r on
    // each side, so d is a signed distance to the rounded outline.
    const float dx = std::max({x0 + r - px, px - (x1 - r), 0.f});
    const float dy = std::max({y0 + r - py, py - (y1 - r), 0.f});
    const float d = std::sqrt(dx * dx + dy * dy) - r;  // < 0 inside
    // The erase amount ramps over one pixel: 1 when d is at most -0.5, 0 when d is at least 0.5.
    // With r = 12, the very corner pixel has dx = dy = 11.5 and d ≈ 4.3, so it is left untouched.
    c.Erase(x, y, std::clamp(.5f - d, 0.f, 1.f));
  });
}

// Darkens towards the edges of the current cell. The distance is normalised to the half size, with
// the horizontal term weighted 0.9.
void Vignette(Canvas& c, const Rgba& col, float inner, float strength) {
  const float cx = c.CellW() / 2.f, cy = c.CellH() / 2.f;
  c.ForBox(0, 0, float(c.CellW()), float(c.CellH()), [&](int x, int y) {
    const float dx = (x - cx) / cx, dy = (y - cy) / cy;
    const float d = std::sqrt(dx * dx * 0.9f + dy * dy);
    // k rises from 0 at inner to 1 at 1.3 and is squared so the tint starts gently. With inner
    // 0.45, an edge midpoint (d ≈ 0.95) gets k² ≈ 0.35, and a corner (d ≈ 1.38) gets the full
    // strength.
    const float k = std::clamp((d - inner) / (1.3f - inner), 0.f, 1.f);
    c.Blend(x, y, col, k * k * strength);
  });
}

void Triangle(Canvas& c, float cx, float cy, float size, bool up, const Rgba& col) {
  // s flips the shape: the base sits half a size on one side of cy and the tip 0.7 size on the
  // other, so up puts the tip at smaller y.
  const float s = up ? -1.f : 1.f;
  c.Polygon({{cx - size, cy - s * size * 0.5f}, {cx + size, cy - s * size * 0.5f}, {cx, cy + s * size * 0.7f}}, col);
}

// Layers are painted back to front, and the window is cut last so it clears everything beneath it,
// gradient and stars included.
void TitleScreen(const Entry& e, Canvas& c) {
  c.VGradient(0, 0, 1280, 720, Hex(0x060a1c), Hex(0x1a1033));
  Stars(c, 7, 420, 0, 0, 1280, 720);
  c.Glow(640, 250, 700, 260, Hex(0x3a5cff, 0.35f));
  // isometric floor lines under the logo
  for (int i = -8; i <= 8; ++i) {
    c.Line(640 + i * 90.f, 620, 640 + i * 90.f + 400, 820, 1.5f, kDimLine.Alpha(0.5f));
    c.Line(640 + i * 90.f, 620, 640 + i * 90.f - 400, 820, 1.5f, kDimLine.Alpha(0.5f));
  }
  c.Diamond(640, 215, 620, 250, Hex(0x4cc8ff, 0.12f));
  c.DiamondOutline(640, 215, 620, 250, 3, kFrameLine);
  Text(c, 640, 200, "TIVA", 170, kWhite, Anchor::Centre, Weight::Black, 6, Hex(0x1d4fb8));
  Text(c, 640, 318, Words(e, "picture.title.subtitle"), 30, Hex(0xbfe6ff), Anchor::Centre, Weight::Medium);
  Text(c, 640, 690, Words(e, "picture.title.keys"), 22, Hex(0x9fb8d8), Anchor::Centre, Weight::Medium);
  // the menu shows through this window
  c.Rect(414, 372, 826, 566, Hex(0x000000, 0.6f));
  // The outline sits 2 pixels outside the dark backing, and the cut window below is 4 pixels
  // inside it, so a dark ring remains round the hole.
  c.RectOutline(412, 370, 828, 568, 3, kFrameLine);
  Brackets(c, 404, 362, 836, 576, 26, 4, kGold);
  CutWindow(c, 418, 376, 822, 562, 12);
}

void TitleMarker(Canvas& c) {
  // Bar for the first row; the draw offset (row x 40 - 5) moves it to the chosen row.
  // 40 pixels tall like the rows, so it never reaches into the row below
  c.Rect(470, 397, 770, 437, Hex(0x2a8cff, 0.45f));
  // The two 3-pixel highlight strips lie inside the 40-pixel bar, on its top and bottom edges.
  c.Rect(470, 397, 770, 400, Hex(0x9fe0ff, 0.9f));
  c.Rect(470, 434, 770, 437, Hex(0x9fe0ff, 0.9f));
  // Both gold arrows point inwards and are centred on y = 417, the middle of 397..437.
  c.Polygon({{436, 405}, {460, 417}, {436, 429}}, kGold);
  c.Polygon({{804, 405}, {780, 417}, {804, 429}}, kGold);
}

void ConfigBackground(const Entry& e, Canvas& c) {
  c.VGradient(0, 0, 1280, 720, Hex(0x0b1426), Hex(0x111c30));
  Stars(c, 11, 160, 0, 0, 1280, 720);
  c.Rect(60, 40, 1220, 680, Hex(0x0a1830, 0.7f));
  c.RectOutline(60, 40, 1220, 680, 3, kFrameLine);
  Brackets(c, 48, 28, 1232, 692, 40, 5, kGold);
  c.Rect(80, 160, 1200, 163, kDimLine);
  // Two shaded bands mark the areas that other pictures are drawn over.
  c.Rect(80, 268, 1200, 388, Hex(0x14304f, 0.6f));
  c.Rect(80, 470, 1200, 560, Hex(0x14304f, 0.6f));
  Text(c, 120, 482, Words(e, "picture.options.screen"), 30, Hex(0x9fc8e8), Anchor::TopLeft, Weight::Medium);
  Text(c, 640, 640, Words(e, "picture.options.keys"), 22, Hex(0x9fb8d8), Anchor::Centre, Weight::Medium);
}

void ConfigBar(Canvas& c) {
  Plate(c, 0, 5, 200, 75, Hex(0x1b3552, 0.9f), kFrameLine);
  c.Rect(286, 38, 798, 52, Hex(0x0a0f18, 1));
  c.Rect(288, 40, 796, 50, Hex(0x3ab0ff, 0.8f));
  // Eleven ticks, 50 pixels apart, run from 291..293 to 791..793, so the first and last are
  // centred on 292 and 792, where the 0 and 100 labels sit.
  for (int i = 0; i <= 10; ++i) c.Rect(291 + i * 50.f, 26, 293 + i * 50.f, 36, kWhite.Alpha(0.8f));
  Text(c, 292, 56, "0", 16, kWhite, Anchor::Centre, Weight::Medium);
  Text(c, 792, 56, "100", 16, kWhite, Anchor::Centre, Weight::Medium);
}

void ConfigPoint(Canvas& c) {
  // Three nested rectangles, each 2 or 4 pixels inside the last, give a dark rim, a white body and
  // a blue core.
  c.Rect(2, 0, 22, 40, Hex(0x0a0f18));
  c.Rect(4, 2, 20, 38, kWhite);
  c.Rect(8, 6, 16, 34, Hex(0x3ab0ff));
}

void RestMessage(Canvas& c) {
  // The shadow is painted first and offset by 6 pixels, so the panel covers all of it except a
  // strip on the right and bottom.
  c.Rect(6, 6, 514, 214, Hex(0x000000, 0.35f));
  c.Rect(0, 0, 508, 208, Hex(0xeef4fa));
  c.RectOutline(0, 0, 508, 208, 4, Hex(0x2a8cff));
  c.Rect(14, 14, 494, 18, Hex(0x9fd8ff));
  c.Rect(14, 190, 494, 194, Hex(0x9fd8ff));
}

void MenuBars(Canvas& c) {
  for (int i = 0; i < 3; ++i) {
    // Bars start at y 150, 310 and 470 and are 95 pixels tall.
    const float y = 150 + i * 160.f;
    c.ForBox(40, y, 800, y + 95, [&](int x, int yy) {
      // Opacity falls linearly from 0.95 at x = 40 to 0.1 at x = 800; at x = 420 it is 0.85 × 0.5
      // + 0.1 = 0.525.
      c.Blend(x, yy, Hex(0x071426), 0.85f * std::clamp(1.f - (x - 40) / 760.f, 0.f, 1.f) + 0.1f);
    });
    c.Rect(40, y, 48, y + 95, kFrameLine);
    c.Rect(40, y + 93, 760, y + 95, kDimLine);
  }
}

void HelpFrame(Canvas& c) {
  c.RectOutline(20, 20, 1260, 700, 6, kFrameLine);
  c.RectOutline(32, 32, 1248, 688, 2, kDimLine);
  Brackets(c, 10, 10, 1270, 710, 80, 8, kGold);
  c.Rect(160, 190, 1120, 193, kFrameLine);
  // Gold notches centred on x = 640 mark the middle of the top and bottom edges.
  c.Rect(640 - 2, 20, 640 + 2, 60, kGold);
  c.Rect(640 - 2, 660, 640 + 2, 700, kGold);
}

void HelpBody(Canvas& c) {
  c.Rect(20, 20, 1260, 700, Hex(0x081428, 0.92f));
  // Grid lines are 1 pixel wide and every 40 pixels, clipped to the dark body 20..1260 by 20..700.
  for (int x = 40; x < 1260; x += 40) c.Rect(float(x), 20, x + 1.f, 700, Hex(0x1d3b5c, 0.35f));
  for (int y = 40; y < 700; y += 40) c.Rect(20, float(y), 1260, y + 1.f, Hex(0x1d3b5c, 0.35f));
  c.Circle(1000, 300, 120, Hex(0x14304f, 0.8f));
}

void TextBox(Canvas& c) {
  c.Rect(10, 40, 1270, 166, Hex(0x061022, 0.88f));
  c.RectOutline(10, 40, 1270, 166, 3, kFrameLine);
  // A name tab overlaps the box's top edge; its gold outline is drawn after the box so it stays on
  // top.
  c.Rect(40, 10, 240, 52, Hex(0x123058, 0.95f));
  c.RectOutline(40, 10, 240, 52, 2, kGold);
  // With up = false the small triangle points down from near the box's lower right corner.
  Triangle(c, 1240, 150, 8, false, kWhite.Alpha(0.8f));
}

void Reminiscence(Canvas& c) {
  Vignette(c, Hex(0x2a1a08), 0.45f, 1.f);
  // Thin dark scan lines every 4 pixels, one pixel tall.
  for (int y = 0; y < 720; y += 4) c.Rect(0, float(y), 1280, y + 1.f, Hex(0x000000, 0.08f));
  Brackets(c, 24, 24, 1256, 696, 60, 3, Hex(0xd8b070, 0.8f));
}

void CellAlarm(const Entry& e, Canvas& c) {
  Vignette(c, Hex(0xff1a1a), 0.55f, 0.95f);
  c.Rect(0, 0, 1280, 6, Hex(0xff3030, 0.9f));
  c.Rect(0, 714, 1280, 720, Hex(0xff3030, 0.9f));
  Text(c, 640, 110, Words(e, "picture.cell_alarm"), 30, Hex(0xffe0e0), Anchor::Centre, Weight::Black, 2,
       Hex(0x700000));
}

void TextImage(const Entry& e, Canvas& c) {
  c.Glow(640, 360, 420, 90, Hex(0x000000, 0.6f));
  // The variant picks the words, e.g. variant 2 reads the key "picture.text_image.2".
  const std::string key = "picture.text_image." + std::to_string(e.variant);
  Text(c, 640, 360, Words(e, key), 72, kWhite, Anchor::Centre, Weight::Medium, 3, Hex(0x0a1830));
}

// --- update machine menu ---------------------------------------------------------------
void MachineTab(const Entry& e, Canvas& c) {
  static constexpr const char* kNames[] = {"STATUS", "SKILL", "PERK"};
  static constexpr const char* kSubtitles[] = {"picture.machine.tab.status", "picture.machine.tab.skill",
                                               "picture.machine.tab.perk"};
  // The variant indexes both tables, so only 0, 1 and 2 name a tab.
  const int v = e.variant;
  // A five-point tab with its point on the right at (370, 145).
  c.Polygon({{140, 95}, {350, 95}, {370, 145}, {350, 195}, {140, 195}}, Hex(0x123a66, 0.95f));
  c.Rect(140, 95, 148, 195, kGold);
  Text(c, 250, 132, kNames[v], 34, kWhite, Anchor::Centre, Weight::Black);
  Text(c, 250, 172, Words(e, kSubtitles[v]), 18, Hex(0xbfe6ff), Anchor::Centre, Weight::Medium);
}

void Outline(Canvas& c, float x0, float y0, float x1, float y1, const Rgba& col) {
  // Two rings: an outer one 4 pixels out at half alpha, then the full-colour one on the given box.
  // The marker looks pass the same box as the thing they mark, e.g. StatusMarker uses the
  // StatusRows plate.
  c.RectOutline(x0 - 4, y0 - 4, x1 + 4, y1 + 4, 3, col.Alpha(0.5f));
  c.RectOutline(x0, y0, x1, y1, 3, col);
}

void ListArrow(Canvas& c, int v, bool up) {
  // Variant 0 gets one pair of positions and any other variant the other pair; up picks the upper
  // or lower one.
  const float x = v == 0 ? 680 : 940;
  const float y = v == 0 ? (up ? 222 : 500) : (up ? 318 : 482);
  Triangle(c, x, y, 14, up, kGold);
}

void StatusRows(Canvas& c) {
  Plate(c, 440, 183, 990, 253, Hex(0x0e2646, 0.9f), kFrameLine);
  // Two dividers at x 680 and 780 split the plate into three columns.
  c.Rect(680, 190, 682, 246, kDimLine);
  c.Rect(780, 190, 782, 246, kDimLine);
}

void SkillBody(const Entry& e, Canvas& c) {
  static constexpr const char* kKeys[] = {"I", "O", "P"};
  Plate(c, 430, 180, 1240, 540, Hex(0x0a1a33, 0.85f), kDimLine);
  Text(c, 571, 206, Words(e, "picture.machine.slots"), 18, Hex(0xbfe6ff), Anchor::Centre, Weight::Medium);
  for (int s = 0; s < 3; ++s) {
    // Slot plates start at y 245, 341 and 437 and are 42 tall; the first matches the
    // SkillSlotMarker box.
    const float y = 245 + 96.f * s;
    Plate(c, 455, y, 690, y + 42, Hex(0x123a66, 0.95f), kFrameLine);
    Text(c, 470, y + 21, kKeys[s], 20, kGold, Anchor::Centre, Weight::Black);
  }
  // The darker list area 696..946 holds the SkillRow plates, which are 700..942 wide.
  c.Rect(696, 196, 946, 516, Hex(0x06101f, 0.7f));
  Plate(c, 955, 190, 1230, 430, Hex(0x0e2646, 0.9f), kDimLine);
  Plate(c, 950, 455, 1235, 522, Hex(0x0e2646, 0.9f), kDimLine);  // two lines of note
}

void PerkBody(Canvas& c) {
  Plate(c, 440, 150, 1200, 560, Hex(0x0a1a33, 0.85f), kDimLine);
  Plate(c, 830, 170, 1060, 270, Hex(0x0e2646, 0.9f), kDimLine);
  c.Rect(556, 304, 924, 496, Hex(0x06101f, 0.7f));
}

void PerkSlots(const Entry& e, Canvas& c) {
  // Written downwards beside the slots, a character a line: across, the word is wider than
  // the gap between the panel's edge and the slot boxes.
  const std::string label = Words(e, "picture.machine.slots.down");
  int line = 0;
  for (size_t at = 0; at < label.size(); ++line) {
    // The UTF-8 lead byte gives the character's byte count: at least 0xF0 means 4, 0xE0 means 3,
    // 0xC0 means 2, anything else 1. A 3-byte character at offset 0 is printed as bytes 0..2, and
    // the scan moves on to offset 3.
    const auto lead = static_cast<unsigned char>(label[at]);
    const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Each character goes 22 pixels below the last, starting at y = 191; if the string ends
    // partway through a sequence, substr returns only the bytes that remain.
    Text(c, 470, 191 + 22.f * line, label.substr(at, length).c_str(), 16, Hex(0xbfe6ff), Anchor::Centre,
         Weight::Medium);
    at += length;
  }
  for (int s = 0; s < 3; ++s) {
    // Slots are 28 tall on a 30-pixel pitch (177, 207, 237); the first matches the PerkSlotMarker
    // box.
    const float y = 177 + 30.f * s;
    Plate(c, 500, y, 720, y + 28, Hex(0x123a66, 0.95f), kFrameLine);
  }
}

// --- status display -------------------------------------------------------------------
void HudPanel(Canvas& c) {
  c.Rect(0, 0, 322, 70, Hex(0x061022, 0.85f));
  // A circle of the same colour at the right end rounds the panel off, reaching x = 328.
  c.Circle(316, 35, 12, Hex(0x061022, 0.85f));
  c.Rect(0, 0, 330, 2, kFrameLine);
}

void HudFrame(Canvas& c) {
  // Two stacked boxes, 29 pixels tall, overlap by 2 pixels; the HP and SP labels sit in them.
  c.RectOutline(2, 1, 325, 30, 2, kWhite.Alpha(0.9f));
  c.RectOutline(2, 28, 325, 57, 2, kWhite.Alpha(0.9f));
  Text(c, 300, 7, "HP", 14, kWhite, Anchor::TopLeft, Weight::Black, 1, kInk);
  Text(c, 300, 34, "SP", 14, kWhite, Anchor::TopLeft, Weight::Black, 1, kInk);
}

void HudGauge(Canvas& c, int v) {
  // Variant 0 is painted green and any other variant blue.
  const Rgba top = v == 0 ? Hex(0x8cff9a) : Hex(0x8cd2ff);
  const Rgba bottom = v == 0 ? Hex(0x1f9a3a) : Hex(0x1f5fc8);
  c.VGradient(0, 0, 319, 25, top, bottom);
  c.Rect(0, 3, 319, 5, kWhite.Alpha(0.5f));
}

void SkillBar(Canvas& c, int v) {
  // Variant 0 is painted in the bright colours, and any other variant in greys.
  const bool usable = v == 0;
  c.Rect(0, 0, 290, 44, usable ? Hex(0xe8f6ff) : Hex(0x8a8f96));
  c.RectOutline(0, 0, 290, 44, 3, usable ? Hex(0x2a8cff) : Hex(0x50555c));
  c.Rect(6, 6, 34, 38, usable ? Hex(0xffd54a) : Hex(0xa8acb2));
}

void SkillBarHighlight(Canvas& c) {
  c.Glow(150, 40, 160, 48, Hex(0xfff2a0, 0.9f));
  c.RectOutline(6, 18, 294, 62, 4, Hex(0xffffff));
}

void CellBox(Canvas& c) {
  c.Rect(0, 0, 222, 50, Hex(0x061022, 0.85f));
  c.RectOutline(0, 0, 222, 50, 2, kGold);
  c.Diamond(210, 25, 18, 28, kGold);
}

void EnemyGauge(const Entry& e, Canvas& c) {
  // Each cell of the entry's grid gets one layer, painted in that cell's own coordinates: cell 0
  // the dark track, cell 1 the red fill inset by 1 pixel, cell 2 the white outline. Any further
  // cells stay empty.
  EachCell(e, c, [&](int i) {
    if (i == 0) c.Rect(0, 10, 128, 22, Hex(0x140505, 0.9f));
    if (i == 1) c.VGradient(1, 11, 127, 21, Hex(0xff7a6a), Hex(0xc0141a));
    if (i == 2) c.RectOutline(0, 10, 128, 22, 1.5f, kWhite);
  });
}

}  // namespace

bool PaintScreen(const Entry& e, Canvas& c) {
  // Every look handled here returns true; default returns false so that Paint goes on to the next
  // group.
  switch (e.look) {
    case Look::Black: c.Fill(Rgba(0, 0, 0, 1)); return true;
    case Look::TitleScreen: TitleScreen(e, c); return true;
    case Look::TitleMarker: TitleMarker(c); return true;
    case Look::ConfigBackground: ConfigBackground(e, c); return true;
    case Look::ConfigBar: ConfigBar(c); return true;
    case Look::ConfigPoint: ConfigPoint(c); return true;
    case Look::RestMessage: RestMessage(c); return true;
    case Look::MenuBars: MenuBars(c); return true;
    case Look::HelpFrame: HelpFrame(c); return true;
    case Look::HelpBody: HelpBody(c); return true;
    case Look::TextBox: TextBox(c); return true;
    case Look::Reminiscence: Reminiscence(c); return true;
    case Look::CellAlarm: CellAlarm(e, c); return true;
    case Look::TextImage: TextImage(e, c); return true;
    case Look::MachineBase:
      c.Rect(130, 40, 1150, 680, Hex(0x040a16, 0.9f));
      // Faint lines every 30 pixels across the dark base.
      for (int y = 50; y < 680; y += 30) c.Rect(130, float(y), 1150, y + 1.f, Hex(0x1d3b5c, 0.4f));
      return true;
    case Look::MachineBar:
      c.VGradient(20, 0, 70, 720, Hex(0x2c4d70), Hex(0x101c2c));
      c.Rect(66, 0, 72, 720, kFrameLine);
      for (int y = 60; y < 720; y += 120) c.Circle(45, float(y), 9, kCyan);
      return true;
    case Look::MachineMain:
      c.RectOutline(130, 40, 1150, 680, 4, kFrameLine);
      c.Rect(420, 60, 423, 660, kDimLine);
      Text(c, 640, 70, "UPDATE MACHINE", 26, Hex(0xbfe6ff), Anchor::Centre, Weight::Black);
      Brackets(c, 120, 30, 1160, 690, 50, 5, kGold);
      return true;
    case Look::MachineDisp: Plate(c, 100, 548, 340, 645, Hex(0x0e2646, 0.95f), kGold, 3); return true;
    case Look::MachineTab: MachineTab(e, c); return true;
    case Look::MachineTabHighlight: Outline(c, 136, 91, 374, 199, Hex(0xfff2a0)); return true;
    case Look::StatusRows: StatusRows(c); return true;
    case Look::StatusMarker: Outline(c, 440, 183, 990, 253, Hex(0xfff2a0)); return true;
    case Look::SkillBody: SkillBody(e, c); return true;
    case Look::SkillSlotMarker: Outline(c, 455, 245, 690, 287, Hex(0xfff2a0)); return true;
    case Look::SkillRow: Plate(c, 700, 214, 942, 242, Hex(0x123a66, 0.9f), kDimLine, 1); return true;
    case Look::SkillRowMarker: Outline(c, 700, 214, 942, 242, Hex(0xfff2a0)); return true;
    case Look::ListArrowUp: ListArrow(c, e.variant, true); return true;
    case Look::ListArrowDown: ListArrow(c, e.variant, false); return true;
    case Look::PerkBody: PerkBody(c); return true;
    case Look::PerkSlots: PerkSlots(e, c); return true;
    case Look::PerkDescription: Plate(c, 470, 512, 1190, 548, Hex(0x0e2646, 0.9f), kDimLine); return true;
    case Look::PerkRow: Plate(c, 560, 312, 920, 340, Hex(0x123a66, 0.9f), kDimLine, 1); return true;
    case Look::PerkSlotMarker: Outline(c, 500, 177, 720, 205, Hex(0xfff2a0)); return true;
    case Look::PerkRowMarker: Outline(c, 560, 312, 920, 340, Hex(0xfff2a0)); return true;
    case Look::HudPanel: HudPanel(c); return true;
    case Look::HudFrame: HudFrame(c); return true;
    case Look::HudGauge: HudGauge(c, e.variant); return true;
    case Look::SkillBar: SkillBar(c, e.variant); return true;
    case Look::SkillBarHighlight: SkillBarHighlight(c); return true;
    case Look::CellBox: CellBox(c); return true;
    case Look::EnemyGauge: EnemyGauge(e, c); return true;
    default: return false;
  }
}

}  // namespace assetpack
