// An RGBA picture with anti-aliased shape drawing, painted in cell-local coordinates.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace assetpack {

// A colour whose four components run from 0 to 1 with straight (not premultiplied) alpha; each
// method returns a new value and leaves this one unchanged. Canvas stores premultiplied pixels, so
// its drawing calls multiply r, g and b by the alpha themselves and callers always pass straight
// colours.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;  // 0..1, straight alpha
  constexpr Rgba() = default;
  constexpr Rgba(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
  // Scales only the opacity: a colour with a = 0.8 given Alpha(0.5) ends with a = 0.4 and the same
  // r, g and b.
  Rgba Alpha(float alpha) const { return {r, g, b, a * alpha}; }
  // Linear blend of all four components: t = 0 gives this colour, t = 1 gives o, and t = 0.25
  // moves a quarter of the way. t is not clamped, so values outside 0..1 extrapolate.
  Rgba Mix(const Rgba& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  // Multiplies r, g and b by k, capping each at 1 and keeping alpha; r = 0.6 with k = 2 gives 1,
  // not 1.2.
  Rgba Scale(float k) const { return {std::min(1.f, r * k), std::min(1.f, g * k), std::min(1.f, b * k), a}; }
};

// Reads a 0xRRGGBB value one byte per channel, ignoring bits above the low 24; 0xFF8000 gives r 1,
// g 128/255 (about 0.502) and b 0, with the alpha passed separately.
inline Rgba Hex(uint32_t rgb, float a = 1.f) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}

struct Pt {
  float x, y;
};

class Canvas {
 public:
  // Pixels start as transparent black (all zeros), and the cell starts as the whole picture, so
  // drawing works without a SetCell call.
  Canvas(int w, int h) : width(w), height(h), px(size_t(w) * h * 4, 0.f) { WholeCanvas(); }

  int width, height;
  // Row-major, four floats per pixel: the pixel (x, y) of the whole picture starts at (y * width +
  // x) * 4.
  std::vector<float> px;  // premultiplied RGBA

  // Cell painting: everything is offset by the origin and clipped to the cell.
  void SetCell(int x, int y, int w, int h) { ox = x, oy = y, cw = w, ch = h; }
  // Resets the origin to (0, 0) and the clip to the full picture, undoing SetCell.
  void WholeCanvas() { ox = oy = 0, cw = width, ch = height; }
  int CellW() const { return cw; }
  int CellH() const { return ch; }

  // Composites colour c with coverage k over the pixel (x, y) of the current cell.
  void Blend(int x, int y, const Rgba& c, float k) {
    // Coordinates are cell-local; anything outside the cell, or with no coverage, is dropped,
    // which clips every shape to its cell. The write is source-over on premultiplied storage: new
    // = colour * a + old * (1 - a). Red at a = 0.5 over opaque blue (0, 0, 1, 1) gives (0.5, 0,
    // 0.5, 1).
    if (x < 0 || y < 0 || x >= cw || y >= ch || k <= 0.f) return;
    float* p = &px[(size_t(y + oy) * width + (x + ox)) * 4];
    const float a = std::clamp(c.a * k, 0.f, 1.f);
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
  }
  // Adds light without covering (for glows on transparent ground).
  void Add(int x, int y, const Rgba& c, float k) {
    // Unlike Blend, the old value is not scaled by (1 - a), so colour already there stays and
    // light piles up; every channel saturates at 1.
    if (x < 0 || y < 0 || x >= cw || y >= ch || k <= 0.f) return;
    float* p = &px[(size_t(y + oy) * width + (x + ox)) * 4];
    const float a = std::clamp(c.a * k, 0.f, 1.f);
    p[0] = std::min(1.f, p[0] + c.r * a);
    p[1] = std::min(1.f, p[1] + c.g * a);
    p[2] = std::min(1.f, p[2] + c.b * a);
    p[3] = std::min(1.f, p[3] + a);
  }
  // Lowers the opacity of a pixel (cuts windows and holes).
  void Erase(int x, int y, float k) {
    // All four channels are scaled together because storage is premultiplied, so the pixel keeps
    // its hue and only loses opacity; k = 0.25 keeps 75%, and k is clamped so values outside 0..1
    // act as 0 or 1.
    if (x < 0 || y < 0 || x >= cw || y >= ch) return;
    float* p = &px[(size_t(y + oy) * width + (x + ox)) * 4];
    const float keep = 1.f - std::clamp(k, 0.f, 1.f);
    for (int i = 0; i < 4; ++i) p[i] *= keep;
  }

  // Calls f(x, y) for every pixel of the cell inside the box, clipped.
  template <typename F>
  void ForBox(float x0, float y0, float x1, float y1, F&& f) {
    // Rounds the box outwards (floor of the start, ceil of the end) so partly covered pixels are
    // visited, and the range is inclusive at both ends; it is then clipped to the cell. A box
    // lying wholly outside the cell makes the loops run zero times.
    const int ix0 = std::max(0, int(std::floor(x0))), iy0 = std::max(0, int(std::floor(y0)));
    const int ix1 = std::min(cw - 1, int(std::ceil(x1))), iy1 = std::min(ch - 1, int(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y)
      for (int x = ix0; x <= ix1; ++x) f(x, y);
  }

  // Passing cw and ch as the far edge relies on ForBox clipping them to cw - 1 and ch - 1.
  void Fill(const Rgba& c) {
    ForBox(0, 0, float(cw), float(ch), [&](int x, int y) { Blend(x, y, c, 1.f); });
  }
  void Rect(float x0, float y0, float x1, float y1, const Rgba& c) {
    ForBox(x0, y0, x1, y1, [&](int x, int y) {
      // Coverage along each axis is how much of the pixel span x..x+1 lies inside x0..x1: with x0
      // = 2.25, pixel 2 gets 0.75 and pixel 3 gets 1. Multiplying the two axes gives corners their
      // partial area.
      const float kx = std::clamp(std::min(x + 1 - x0, x1 - x), 0.f, 1.f);
      const float ky = std::clamp(std::min(y + 1 - y0, y1 - y), 0.f, 1.f);
      Blend(x, y, c, kx * ky);
    });
  }
  // The side strips run only from y0 + t to y1 - t, so the corners are covered once by the top and
  // bottom strips rather than blended twice.
  void RectOutline(float x0, float y0, float x1, float y1, float t, const Rgba& c) {
    Rect(x0, y0, x1, y0 + t, c);
    Rect(x0, y1 - t, x1, y1, c);
    Rect(x0, y0 + t, x0 + t, y1 - t, c);
    Rect(x1 - t, y0 + t, x1, y1 - t, c);
  }
  void VGradient(float x0, float y0, float x1, float y1, const Rgba& top, const Rgba& bottom) {
    // The far edges are pulled in by one because ForBox is inclusive. The mix factor reaches 1 on
    // the last row: with y0 = 0 and y1 = 11, row 10 gets 10 / 10. std::max(1, …) keeps a one-row
    // gradient from dividing by zero.
    ForBox(x0, y0, x1 - 1, y1 - 1, [&](int x, int y) {
      Blend(x, y, top.Mix(bottom, (y - y0) / std::max(1.f, y1 - y0 - 1)), 1.f);
    });
  }
  void Ellipse(float cx, float cy, float rx, float ry, const Rgba& c) {
    // Zero or negative radii would divide by zero in the normalised distance, so they draw
    // nothing.
    if (rx <= 0 || ry <= 0) return;
    ForBox(cx - rx - 1, cy - ry - 1, cx + rx + 1, cy + ry + 1, [&](int x, int y) {
      // dx and dy measure the pixel centre in units of the radii, so d = 1 on the outline. Scaling
      // (1 - d) by the smaller radius turns that into roughly a pixel distance, and + 0.5 gives
      // half coverage exactly on the outline and a one-pixel soft edge.
      const float dx = (x + .5f - cx) / rx, dy = (y + .5f - cy) / ry;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float edge = (1.f - d) * std::min(rx, ry);  // pixels inside the border
      Blend(x, y, c, std::clamp(edge + .5f, 0.f, 1.f));
    });
  }
  void Circle(float cx, float cy, float r, const Rgba& c) { Ellipse(cx, cy, r, r, c); }
  void Ring(float cx, float cy, float rx, float ry, float t, const Rgba& c) {
    if (rx <= 0 || ry <= 0) return;
    // d is the signed pixel distance of the pixel centre from the ellipse outline; coverage is
    // full within t/2 - 0.5 of the outline on either side and falls to nothing one pixel further
    // out.
    ForBox(cx - rx - t, cy - ry - t, cx + rx + t, cy + ry + t, [&](int x, int y) {
      const float dx = (x + .5f - cx) / rx, dy = (y + .5f - cy) / ry;
      const float d = (std::sqrt(dx * dx + dy * dy) - 1.f) * std::min(rx, ry);
      Blend(x, y, c, std::clamp(t / 2 - std::fabs(d) + .5f, 0.f, 1.f));
    });
  }
  // A soft light: full at the centre, fading to nothing at radius r.
  void Glow(float cx, float cy, float rx, float ry, const Rgba& c, bool additive = false) {
    // Coverage is (1 - distance)², so the light falls off quickly: halfway out it is 0.25 of the
    // colour, and pixels at or beyond the radius are skipped.
    if (rx <= 0 || ry <= 0) return;
    ForBox(cx - rx, cy - ry, cx + rx, cy + ry, [&](int x, int y) {
      const float dx = (x + .5f - cx) / rx, dy = (y + .5f - cy) / ry;
      const float d = 1.f - std::sqrt(dx * dx + dy * dy);
      if (d <= 0) return;
      // The additive path uses Add, so a glow on transparent ground raises alpha and colour
      // without darkening what is below.
      if (additive)
        Add(x, y, c, d * d);
      else
        Blend(x, y, c, d * d);
    });
  }
  void Line(float x0, float y0, float x1, float y1, float w, const Rgba& c) {
    const float r = w / 2;
    // Draws a capsule of width w; the squared length is floored at 1e-6 so a zero-length line does
    // not divide by zero and instead draws a dot of radius w/2.
    const float vx = x1 - x0, vy = y1 - y0, len2 = std::max(1e-6f, vx * vx + vy * vy);
    ForBox(std::min(x0, x1) - r - 1, std::min(y0, y1) - r - 1, std::max(x0, x1) + r + 1,
           std::max(y0, y1) + r + 1, [&](int x, int y) {
             const float px_ = x + .5f - x0, py_ = y + .5f - y0;
             // t projects the pixel centre onto the segment and is clamped to 0..1, so beyond the
             // endpoints distance is measured to the endpoint itself, which rounds the ends.
             const float t = std::clamp((px_ * vx + py_ * vy) / len2, 0.f, 1.f);
             const float dx = px_ - t * vx, dy = py_ - t * vy;
             Blend(x, y, c, std::clamp(r - std::sqrt(dx * dx + dy * dy) + .5f, 0.f, 1.f));
           });
  }
  // Even-odd polygon fill, 4 x 4 samples per pixel.
  void Polygon(const std::vector<Pt>& pts, const Rgba& c) {
    // Fewer than three points enclose no area, so nothing is drawn.
    if (pts.size() < 3) return;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (const Pt& p : pts) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    ForBox(x0 - 1, y0 - 1, x1 + 1, y1 + 1, [&](int x, int y) {
      int inside = 0;
      // Each pixel is tested at a 4 x 4 grid of sub-pixel centres (offsets 0.125 to 0.875); if 8
      // of the 16 land inside, the pixel gets coverage 0.5.
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) inside += Inside(pts, x + (sx + .5f) / 4, y + (sy + .5f) / 4);
      Blend(x, y, c, inside / 16.f);
    });
  }
  // Crossing-number test: a ray from (x, y) towards +x flips `in` at each edge it crosses, giving
  // the even-odd rule. The y test first ensures the edge straddles the ray, so the division below
  // never has equal y ends.
  static bool Inside(const std::vector<Pt>& pts, float x, float y) {
    bool in = false;
    // j trails i and starts at the last point, so the closing edge from the last point back to the
    // first is included.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      if ((pts[i].y > y) != (pts[j].y > y) &&
          x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
        in = !in;
    }
    return in;
  }
  // An isometric diamond centred on (cx, cy) with full width w and height h.
  void Diamond(float cx, float cy, float w, float h, const Rgba& c) {
    // Points run top, right, bottom, left; w and h are full extents, so each tip lies half of them
    // from the centre.
    Polygon({{cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}, {cx - w / 2, cy}}, c);
  }
  void DiamondOutline(float cx, float cy, float w, float h, float t, const Rgba& c) {
    const Pt p[4] = {{cx, cy - h / 2}, {cx + w / 2, cy}, {cx, cy + h / 2}, {cx - w / 2, cy}};
    for (int i = 0; i < 4; ++i) Line(p[i].x, p[i].y, p[(i + 1) % 4].x, p[(i + 1) % 4].y, t, c);
  }
  // Multiplies the alpha of the whole cell (fading cells).
  void FadeCell(float k) {
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) {
        float* p = &px[(size_t(y + oy) * width + (x + ox)) * 4];
        for (int i = 0; i < 4; ++i) p[i] *= k;
      }
  }
  // Copies a picture (premultiplied) into the cell at (x, y), optionally mirrored, over what is there.
  void Stamp(const Canvas& src, int x, int y, float alpha = 1.f, bool mirror = false) {
    // The source's own cell is ignored: its whole picture is read, and each pixel is placed at (x
    // + sx, y + sy) in this cell. With mirror set, source columns are read right to left. Fully
    // transparent source pixels are skipped, and targets outside the cell are dropped.
    for (int sy = 0; sy < src.height; ++sy)
      for (int sx = 0; sx < src.width; ++sx) {
        const float* s = &src.px[(size_t(sy) * src.width + (mirror ? src.width - 1 - sx : sx)) * 4];
        if (s[3] <= 0) continue;
        const int dx = x + sx, dy = y + sy;
        if (dx < 0 || dy < 0 || dx >= cw || dy >= ch) continue;
        float* p = &px[(size_t(dy + oy) * width + (dx + ox)) * 4];
        const float a = s[3] * alpha;
        // The source is already premultiplied, so its colour is scaled only by the extra alpha,
        // while the destination is weakened by the combined opacity a.
        for (int i = 0; i < 3; ++i) p[i] = s[i] * alpha + p[i] * (1 - a);
        p[3] = a + p[3] * (1 - a);
      }
  }

  // 8-bit straight RGBA rows for writing.
  std::vector<uint8_t> Bytes() const {
    // Converts premultiplied floats back to straight 8-bit values by dividing colour by alpha. The
    // stored pixel (0.25, 0, 0, 0.5) becomes (0.5, 0, 0, 0.5) and then (128, 0, 0, 128), since
    // lround rounds 127.5 up.
    std::vector<uint8_t> out(size_t(width) * height * 4);
    for (size_t i = 0; i < size_t(width) * height; ++i) {
      const float a = px[i * 4 + 3];
      for (int k = 0; k < 3; ++k) {
        const float v = a > 0 ? px[i * 4 + k] / a : 0.f;
        out[i * 4 + k] = uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255));
      }
      out[i * 4 + 3] = uint8_t(std::lround(std::clamp(a, 0.f, 1.f) * 255));
      // A pixel whose alpha rounds to 0 gets zero colour as well, so invisible pixels never carry
      // stray colour into the written file.
      if (out[i * 4 + 3] == 0) out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = 0;
    }
    return out;
  }

 private:
  // Cell origin (ox, oy) within the picture and cell size (cw, ch), set by SetCell or WholeCanvas
  // and used by every drawing call to offset and clip.
  int ox = 0, oy = 0, cw = 0, ch = 0;
};

// A small deterministic random source (no global state).
struct Rng {
  uint32_t s;
  // The multiply spreads nearby seeds apart, and the + 12345 keeps seed 0 from giving state 0. The
  // xorshift steps below would return zero forever from a zero state.
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  // One xorshift step with shifts 13, 17 and 5; the same seed always yields the same sequence.
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  // The top 24 bits of the state are divided by 2^24, giving values from 0 up to, but never
  // reaching, 1.
  float Uniform() { return (Next() >> 8) / 16777216.f; }  // 0..1
  // Maps Uniform onto a..b with b excluded; if a > b the range simply runs downwards.
  float Range(float a, float b) { return a + (b - a) * Uniform(); }
};

}  // namespace assetpack
