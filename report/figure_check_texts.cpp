#include "figure_check_texts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Cosine and sine of a text angle, exact at quarter turns.
Pt direction(int angle) {
  const double a = angle * std::numbers::pi / 180.0;
  return {std::round(std::cos(a) * 1e9) / 1e9, std::round(std::sin(a) * 1e9) / 1e9};
}

}  // namespace

// A Shift-JIS double-byte character counts two, the superscript and subscript marks "\U" and "\D"
// none.
int printed_bytes(const std::string& text) {
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      n += 2;
      ++i;
    } else if (c == '\\' && i + 1 < text.size() && (text[i + 1] == 'U' || text[i + 1] == 'D')) {
      ++i;
    } else {
      ++n;
    }
  }
  return n;
}

Box cell_box(const TextCell& t) {
  const auto [c, s] = direction(t.angle);
  const double len = printed_bytes(t.text) * t.w / 2.0;
  const double xs[] = {0.0, len * c, -t.h * s, len * c - t.h * s};
  const double ys[] = {0.0, -len * s, -t.h * c, -len * s - t.h * c};
  return {t.x + *std::min_element(xs, xs + 4), t.y + *std::min_element(ys, ys + 4),
          t.x + *std::max_element(xs, xs + 4), t.y + *std::max_element(ys, ys + 4)};
}

Ink ink_of(const TextCell& t) {
  std::size_t lead = 0;
  while (lead < t.text.size() && t.text[lead] == ' ') ++lead;
  std::size_t end = t.text.size();
  while (end > lead && t.text[end - 1] == ' ') --end;
  Ink ink;
  ink.any = end > lead;
  ink.axis = t.angle % 180 == 0 ? 0 : t.angle % 90 == 0 ? 1 : 2;
  const double a = t.angle * std::numbers::pi / 180.0;
  std::string printed = t.text.substr(lead, end - lead);
  // A closing degree sign prints in the left half of its full-width cell: its ink ends there.
  if (printed.ends_with("\x81\x8B")) printed.replace(printed.size() - 2, 2, "o");
  ink.from = printed_bytes(t.text.substr(0, lead)) * t.w / 2.0;
  ink.to = ink.from + printed_bytes(printed) * t.w / 2.0;
  ink.box = cell_box({static_cast<int>(std::lround(t.x + ink.from * std::cos(a))),
                      static_cast<int>(std::lround(t.y - ink.from * std::sin(a))), t.w, t.h,
                      t.angle, printed});
  return ink;
}

Pt in_text_frame(const TextCell& t, Pt p) {
  const auto [c, s] = direction(t.angle);
  const double dx = p.x - t.x;
  const double dy = p.y - t.y;
  return {dx * c - dy * s, -dx * s - dy * c};
}

// On a shared reading line: their printed parts side by side across it; half a character: half
// the cell width.
bool read_as_one(const Ink& a, int wa, const Ink& b, int wb) {
  if (!a.any || !b.any || a.axis != b.axis || a.axis == 2) return false;
  const double half = std::max(wa, wb) / 2.0;
  const bool along_x = a.axis == 0;
  const double across = along_x
                            ? std::min(a.box.y_hi, b.box.y_hi) - std::max(a.box.y_lo, b.box.y_lo)
                            : std::min(a.box.x_hi, b.box.x_hi) - std::max(a.box.x_lo, b.box.x_lo);
  const double gap = along_x ? std::max(a.box.x_lo, b.box.x_lo) - std::min(a.box.x_hi, b.box.x_hi)
                             : std::max(a.box.y_lo, b.box.y_lo) - std::min(a.box.y_hi, b.box.y_hi);
  return across > 1e-6 && gap < half - 1e-6;
}

Box band_of(const Ink& ink, int h) {
  Box b = ink.box;
  const double e = h / 8.0;
  if (ink.axis != 1) b = {b.x_lo, b.y_lo + e, b.x_hi, b.y_hi - e};
  if (ink.axis != 0) b = {b.x_lo + e, b.y_lo, b.x_hi - e, b.y_hi};
  return b;
}
