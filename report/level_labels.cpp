#include "level_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <unordered_map>

#include "figure_labels.h"

namespace {

// A text of a label: its lower-left corner in drawing coordinates.
struct placed {
  const std::string* text = nullptr;
  double x = 0.0;
  double y = 0.0;
};

// One way to write a label: its one or two texts, whether they stand above and below an underline
// (else a tick on the level leads to them: the level runs through a text), where the label starts,
// how long it is and how far its underline lies off the level (a tick from the level reaches it).
struct sketch {
  int kind = 0;  // one of the ways below, from kUsual
  double cost = 0.0;
  std::array<placed, 2> put{};
  std::size_t count = 0;
  bool underline = true;
  double x = 0.0;
  double w = 0.0;
  double lift = 0.0;  // drawing y from the level to the underline
};

// A sketch laid out: its texts' cells, its leader and underline.
struct form : sketch {
  std::array<text_cell, 2> cell_of{};
  std::array<double, 4> lead{};   // from beside the anchor on the level, to the underline's joint
  std::array<double, 4> under{};  // none: of no length
  std::array<double, 4> joint{};  // from the leader's end along the underline to its start
  double top = 0.0;               // the drawing y its texts and lines take, from top to bottom
  double bottom = 0.0;
  std::span<const text_cell> cells() const { return {cell_of.data(), count}; }
};

// Beyond these costs a label departs from its usual form: its underline off the level (and per
// line further off), the level through a text, both values in one text, or one value on the level
// and the other beyond it; a label moved along its level costs per character. A text never hangs
// under its level's tick: it would stand on the next level's underline and read as that level's.
// A stacked label, on the side of its underline every other label stands on, costs less than a
// level through a text, however far its underline lies off the level.
constexpr double kStacks = 1.0;
constexpr double kStacksPerLine = 0.5;
constexpr double kStacksJoined = 1.0;
constexpr double kStraddles = 3.0;
constexpr double kJoins = 3.5;
constexpr double kSplits = 4.0;
constexpr double kShiftPerCharacter = 0.25;
constexpr double kClash = 1000.0;
// Texts of neighbouring labels keep this much apart across their reading line; a text keeps this
// much nearer its own level than any other (the page truncates coordinates).
constexpr double kApart = 6.0;
constexpr double kNearer = 2.0;
// The ways to write a label: the usual one (texts on an underline), the same on an underline of its
// own off the level, across the level, both values in one text, and one value across the level with
// the other under or over it.
enum { kUsual, kStacked, kAcross, kJoined, kSplitUnder, kSplitOver, kWays };
// How far a stacked label's underline lies off its level, in lines, up (-) or down.
constexpr double kLifts[] = {-0.25, 0.25, -0.5, 0.5, -0.75, 0.75, -1.0, 1.0,
                             -1.5,  1.5,  -2.0, 2.0, -2.5,  2.5,  -3.0, 3.0};
// Where labels crowd so that these find no way, every quarter line up to six lines off.
constexpr auto kCrowdedLifts = [] {
  std::array<double, 48> l{};
  for (std::size_t i = 0; i < l.size(); ++i) l[i] = (i % 2 ? 1.0 : -1.0) * 0.25 * double(i / 2 + 1);
  return l;
}();
// Where labels crowd, a stacked label may also move along its level by these many characters.
constexpr double kCrowdedShifts[] = {1.0, 2.0, 3.0, 5.0, 8.0};
// Candidates kept per way and label, the cheapest first.
constexpr std::size_t kForms = 4;
// Times the whole is weighed again where labels apart in the order meet.
constexpr int kRounds = 20;

// Two stretches along levels that run alongside: nearer each other than a line for more than half
// a line.
bool alongside(const std::array<double, 4>& a, const std::array<double, 4>& b, double line) {
  return runs_alongside({a[0], a[1], a[2], a[3]}, {b[0], b[1], b[2], b[3]}, line);
}

fig_segment segment(const std::array<double, 4>& l) {
  return {l[0], l[1], l[2], l[3]};
}

// Boxes that share more than an edge.
bool meet(const page_box& a, const page_box& b) {
  return std::min(a.x_hi, b.x_hi) > std::max(a.x_lo, b.x_lo) &&
         std::min(a.y_hi, b.y_hi) > std::max(a.y_lo, b.y_lo);
}

// What lies about one level: the room's levels, lines, stretches and texts within a few lines of
// it, all that a label there can meet.
struct nearby {
  std::vector<double> levels;
  std::vector<std::array<double, 4>> lines;
  std::vector<std::array<double, 4>> stretches;
  std::vector<page_box> boxes;
};

class series {
 public:
  // A `crowded` series weighs the crowded ways too.
  series(const page_figure& fig, const level_label_room& room, double x_lo, double x_hi,
         bool crowded)
      : s_(fig.state), room_(room), x_lo_(x_lo), x_hi_(x_hi), crowded_(crowded) {}

  // The usable ways to write `l`, the cheapest first, `per_way` of each way at most (with none,
  // the cheapest usable one alone); where there is none, the usual one alone (it then breaks a
  // rule, and the figure check says so).
  std::vector<form> forms_of(const level_label& l, std::size_t per_way) const;
  // Two labels one after the other down the levels whose texts and leaders keep clear of each
  // other, in the order of their levels.
  bool clear(const form& a, const form& b) const;

 private:
  // The leader from beside the anchor to where the label starts; it starts beyond a line drawn
  // along the level, which it would otherwise double, and beyond a text drawn across the level.
  std::array<double, 4> leader(const level_label& l, const form& f, const nearby& n) const;
  nearby near(double level) const;
  // A label's text is weighed at many places: its cell is taken once at the origin and moved.
  const text_cell& at_origin(const std::string& text) const {
    auto found = cells_.find(text);
    if (found == cells_.end())
      found = cells_.emplace(text, text_cell_of(0, 0, s_.text_w, s_.text_h, 0, text)).first;
    return found->second;
  }
  static text_cell moved(const text_cell& origin, const placed& p) {
    return shifted(origin, static_cast<double>(std::lround(p.x)),
                   static_cast<double>(std::lround(p.y)));
  }
  double width(const std::string& text) const { return at_origin(text).cell.x_hi; }
  // A form's texts stand in the column clear of what lies about them; then its leader does too.
  // The texts are weighed first: a form whose texts fail needs no leader drawn.
  bool texts_usable(const level_label& l, const form& f, const nearby& n) const;
  bool leader_usable(const form& f, const nearby& n) const;
  // A line of `p`, its tick or underline, through a text of `q`.
  static bool strikes(const form& p, const form& q);
  // The tick of `p` through the underline of `q` or the piece that joins it to its tick.
  static bool crosses_lines(const form& p, const form& q);
  // Each text of `q` nearer its own underline than that of `p`, where both have one.
  static bool keeps_to_own(const form& p, const form& q);
  // The text from `top` to `top` + its height keeps nearer `level` than any other level.
  bool keeps_to(double level, double top, const nearby& n) const;

  const figure_state& s_;
  const level_label_room& room_;
  mutable std::unordered_map<std::string, text_cell> cells_;
  // A label's sketches and their order: the space is kept from one label to the next.
  mutable std::vector<sketch> sketches_;
  mutable std::vector<std::size_t> order_;
  double x_lo_;
  double x_hi_;
  bool crowded_;
};

nearby series::near(double level) const {
  // A label's texts and leader stay within two lines and a quarter of its level, or a line and a
  // half beyond its farthest crowded lift.
  const double reach = crowded_ ? (kCrowdedLifts.back() + 1.5) * s_.text_h : 3.0 * s_.text_h;
  const double lo = level - reach, hi = level + reach;
  const auto within = [&](double y1, double y2) {
    return std::max(y1, y2) >= lo && std::min(y1, y2) <= hi;
  };
  nearby n;
  for (double m : room_.levels) {
    if (within(m, m)) n.levels.push_back(m);
  }
  for (const auto& l : room_.lines) {
    if (within(l[1], l[3])) n.lines.push_back(l);
  }
  for (const auto& l : room_.stretches) {
    if (within(l[1], l[3])) n.stretches.push_back(l);
  }
  for (const page_box& b : room_.boxes) {
    if (within(b.y_lo, b.y_hi)) n.boxes.push_back(b);
  }
  return n;
}

bool series::keeps_to(double level, double top, const nearby& n) const {
  const double bottom = top + s_.text_h;
  const auto gap = [&](double m) { return m < top ? top - m : m > bottom ? m - bottom : 0.0; };
  const double own = gap(level);
  return std::none_of(n.levels.begin(), n.levels.end(), [&](double m) {
    return std::fabs(m - level) >= 0.5 && gap(m) <= own + kNearer;
  });
}

std::array<double, 4> series::leader(const level_label& l, const form& f, const nearby& n) const {
  const double h = s_.text_h / 2.0;
  const double y = l.anchor.y;
  const double dir = l.side == 0 ? 1.0 : -1.0;
  double from = l.anchor.x + dir * h;
  // To the underline's joint; or a tick to half a cell before the text that the level runs
  // through, or to the head of a text that hangs under the level.
  double to = l.side == 0 ? f.x - h : f.x + f.w + h;
  if (!f.underline) {
    const std::span<const text_cell> cells = f.cells();
    const auto on = std::find_if(cells.begin(), cells.end(), [&](const text_cell& t) {
      return t.cell.y_lo < y && y < t.cell.y_hi;
    });
    const page_box& ink = on != cells.end() ? on->ink : cells.front().ink;
    const double gap = on != cells.end() ? h : 0.0;
    to = l.side == 0 ? ink.x_lo - gap : ink.x_hi + gap;
  }
  // Past a stretch [lo, hi] of the level that the leader would run through.
  const auto past = [&](double lo, double hi) {
    const double far = l.side == 0 ? hi : lo;
    if (lo < std::max(from, to) && hi > std::min(from, to) && dir * (far + dir * h - from) > 0.0) {
      from = far + dir * h;
      return true;
    }
    return false;
  };
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& [x1, y1, x2, y2] : n.lines) {
      if (std::fabs(y1 - y) > 0.5 || std::fabs(y2 - y) > 0.5) continue;
      moved = past(std::min(x1, x2), std::max(x1, x2)) || moved;
    }
    for (const page_box& b : n.boxes) {
      if (b.y_lo < y && y < b.y_hi) moved = past(b.x_lo, b.x_hi) || moved;
    }
  }
  // A tick shorter than an eighth of a line would be a speck: the text stands at its start.
  if (dir * (to - from) < s_.text_h / 8.0) from = to;
  return {from, y, to, y + f.lift};
}

bool series::texts_usable(const level_label& l, const form& f, const nearby& n) const {
  const double level = l.anchor.y;
  for (const text_cell& t : f.cells()) {
    const page_box& c = t.cell;
    // A stacked label's texts read by their own underline and its tick, kept clear of the
    // neighbours' (`clear`), not by their nearness to the level.
    if (c.x_lo < x_lo_ || c.x_hi > x_hi_ || (f.lift == 0.0 && !keeps_to(level, c.y_lo, n)))
      return false;
    const page_box band = middle_band(t);
    for (const auto* lines : {&n.lines, &n.stretches}) {
      for (const auto& [x1, y1, x2, y2] : *lines) {
        if (crosses({x1, y1, x2, y2}, band)) return false;
      }
    }
    // A character apart from the texts drawn before, so as not to read as one with them.
    for (const page_box& b : n.boxes) {
      if (meet(c, {b.x_lo - s_.text_w, b.y_lo - kApart, b.x_hi + s_.text_w, b.y_hi + kApart}))
        return false;
    }
  }
  return true;
}

bool series::leader_usable(const form& f, const nearby& n) const {
  const auto [a, b, c, d] = f.lead;
  const fig_segment lead{a, b, c, d};
  // Nor does a line run through the underline, or end on the piece that joins it to the leader:
  // it would cross the leader it leaves.
  return std::none_of(n.lines.begin(), n.lines.end(),
                      [&](const auto& m) {
                        return runs_through(lead, segment(m)) || alongside(f.lead, m, s_.text_h) ||
                               (f.underline && (runs_through(segment(m), segment(f.under)) ||
                                                runs_through(segment(f.joint), segment(m))));
                      }) &&
         std::none_of(n.boxes.begin(), n.boxes.end(),
                      [&](const page_box& box) { return crosses(lead, box); });
}

std::vector<form> series::forms_of(const level_label& l, std::size_t per_way) const {
  const double level = l.anchor.y;
  const double across = s_.text_h;
  const double step = s_.text_w;
  const bool two = l.text1 != l.text2;
  const double w = width(l.text1);
  const double wj = l.joined.empty() ? 0.0 : width(l.joined);
  const nearby n = near(level);
  // A sketch's texts where they stand (the label's texts, each looked up once); its leader and
  // extent are drawn only for usable texts.
  const text_cell& one_cell = at_origin(l.text1);
  const text_cell& other_cell = at_origin(l.text2);
  const text_cell& joined_cell = at_origin(l.joined);
  const auto origin_of = [&](const std::string* text) -> const text_cell& {
    return text == &l.text1 ? one_cell : text == &l.text2 ? other_cell : joined_cell;
  };
  const auto texts_of = [&](const sketch& k) {
    form f;
    static_cast<sketch&>(f) = k;
    for (std::size_t i = 0; i < f.count; ++i)
      f.cell_of[i] = moved(origin_of(f.put[i].text), f.put[i]);
    return f;
  };
  const auto draw_lines = [&](form& f) {
    f.lead = leader(l, f, n);
    if (f.underline) {
      f.under = {f.x, level + f.lift, f.x + f.w, level + f.lift};
      f.joint = {f.lead[2], f.lead[3], l.side == 0 ? f.x : f.x + f.w, level + f.lift};
    }
    f.top = std::min(f.lead[1], f.lead[3]);
    f.bottom = std::max(f.lead[1], f.lead[3]);
    for (const text_cell& t : f.cells()) {
      f.top = std::min(f.top, t.cell.y_lo);
      f.bottom = std::max(f.bottom, t.cell.y_hi);
    }
  };
  const auto usable_form = [&](const sketch& k) -> std::optional<form> {
    form f = texts_of(k);
    if (!texts_usable(l, f, n)) return std::nullopt;
    draw_lines(f);
    if (!leader_usable(f, n)) return std::nullopt;
    return f;
  };
  // The usual form costs least: where it can be used, most labels need no other.
  if (per_way == 0) {
    const double g = across / 4.0;
    const placed under = two ? placed{&l.text2, l.x, level + g + across} : placed{};
    if (const auto usual = usable_form(
            {kUsual, 0.0, {placed{&l.text1, l.x, level - g}, under}, two ? 2u : 1u, true, l.x, w}))
      return {*usual};
  }
  std::vector<sketch>& all = sketches_;
  std::vector<std::size_t>& order = order_;
  all.clear();
  // How far above the level a text's foot stands, or below it its head (the usual quarter line);
  // where the level runs through a text, how far below its head.
  const double gaps[] = {across / 4.0, across / 6.0, across / 10.0, across / 20.0};
  const double through[] = {across / 2.0, across * 3.0 / 8.0, across * 5.0 / 8.0, across / 4.0,
                            across * 3.0 / 4.0};
  const auto tight = [&](double g) { return (across / 4.0 - g) / across; };
  const auto off_middle = [&](double t) { return std::fabs(t - across / 2.0) / across; };
  const std::string* one = &l.text1;
  const std::string* other = &l.text2;
  for (const double shift : {0.0, 1.0, 2.0, 3.0, 5.0, 8.0}) {
    const double x = l.side == 0 ? l.x + shift * step : l.x - shift * step;
    const double moved = kShiftPerCharacter * shift;
    const auto add = [&](int kind, double cost, placed first, placed second, bool underline,
                         double at, double length, double lift = 0.0) {
      all.push_back({kind,
                     cost + moved,
                     {first, second},
                     second.text ? 2u : 1u,
                     underline,
                     at,
                     length,
                     lift});
    };
    // A stacked label keeps to the column: moved along its level too, its tick would run far;
    // only where labels crowd does it move, and there it weighs every quarter line.
    const bool moves = std::find(std::begin(kCrowdedShifts), std::end(kCrowdedShifts), shift) !=
                       std::end(kCrowdedShifts);
    const std::span<const double> lifts = crowded_       ? std::span<const double>(kCrowdedLifts)
                                          : shift == 0.0 ? std::span<const double>(kLifts)
                                                         : std::span<const double>();
    for (const double lines :
         shift == 0.0 || (crowded_ && moves) ? lifts : std::span<const double>()) {
      const double u = level + lines * across;
      const double g = across / 4.0;
      add(kStacked, kStacks + kStacksPerLine * std::fabs(lines), {one, x, u - g},
          two ? placed{other, x, u + g + across} : placed{}, true, x, w, lines * across);
      // Both values in one text on the underline take half the height, where labels crowd.
      if (crowded_ && two && !l.joined.empty()) {
        const double xj = l.side == 0 ? x : x + w - wj;
        add(kStacked, kStacks + kStacksJoined + kStacksPerLine * std::fabs(lines),
            {&l.joined, xj, u - g}, {}, true, xj, wj, lines * across);
      }
    }
    for (const double g1 : gaps) {
      if (!two) {
        add(kUsual, tight(g1), {one, x, level - g1}, {}, true, x, w);
        continue;
      }
      for (const double g2 : gaps) {
        add(kUsual, tight(g1) + tight(g2), {one, x, level - g1}, {other, x, level + g2 + across},
            true, x, w);
      }
    }
    for (const double t : through) {
      const double foot = level - t + across;
      if (!two) {
        add(kAcross, kStraddles + off_middle(t), {one, x, foot}, {}, false, x, w);
        continue;
      }
      // One value on the level, the other a quarter line beyond it on its own side.
      add(kSplitUnder, kSplits + off_middle(t), {one, x, foot},
          {other, x, foot + across / 4.0 + across}, false, x, w);
      add(kSplitOver, kSplits + off_middle(t), {one, x, foot - across - across / 4.0},
          {other, x, foot}, false, x, w);
      if (l.joined.empty()) continue;
      const double xj = l.side == 0 ? x : x + w - wj;
      add(kJoined, kJoins + off_middle(t), {&l.joined, xj, foot}, {}, false, xj, wj);
    }
  }
  // The cheapest first, in the order made where they cost the same.
  order.resize(all.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return all[a].cost < all[b].cost || (all[a].cost == all[b].cost && a < b);
  });
  std::vector<form> kept;
  std::array<std::size_t, kWays> ways{};
  for (const std::size_t i : order) {
    const sketch& k = all[i];
    // A stacked label's lift depends on its neighbours': it weighs twice as many lifts.
    // Crowded, it weighs every usable lift.
    const std::size_t cap = k.kind != kStacked ? per_way : crowded_ ? all.size() : 2 * per_way;
    if (per_way > 0 && ways[static_cast<std::size_t>(k.kind)] == cap) continue;
    const std::optional<form> f = usable_form(k);
    if (!f) continue;
    ++ways[static_cast<std::size_t>(k.kind)];
    kept.push_back(*f);
    if (per_way == 0) break;
  }
  if (kept.empty()) {
    kept.push_back(texts_of(all[order.front()]));
    draw_lines(kept.back());
    kept.back().cost = kClash;
  }
  return kept;
}

bool series::clear(const form& a, const form& b) const {
  // More than a line apart down the levels, nothing of the one comes near the other.
  const double line = s_.text_h;
  if (b.top > a.bottom + line || a.top > b.bottom + line) return a.lead[3] < b.lead[3];
  const double along = s_.text_w / 2.0;
  // Stacked labels keep half a line apart, so that a value under one underline does not read as
  // one pair with the value on the next.
  const double apart = a.lift != 0.0 || b.lift != 0.0 ? s_.text_h / 2.0 : kApart;
  for (const text_cell& p : a.cells()) {
    const page_box wide{p.cell.x_lo - along, p.cell.y_lo - apart, p.cell.x_hi + along,
                        p.cell.y_hi + apart};
    for (const text_cell& q : b.cells()) {
      if (meet(wide, q.cell)) return false;
    }
  }
  // Their ticks end in the order of their levels: stacked the other way round, each would read as
  // the other's. Two ticks beside each other are weighed along each of them.
  return a.lead[3] < b.lead[3] && !alongside(a.lead, b.lead, line) &&
         !alongside(b.lead, a.lead, line) && !alongside(a.lead, b.under, line) &&
         !alongside(b.lead, a.under, line) && !runs_through(segment(a.lead), segment(b.lead)) &&
         !crosses_lines(a, b) && !crosses_lines(b, a) && !strikes(a, b) && !strikes(b, a) &&
         keeps_to_own(a, b) && keeps_to_own(b, a);
}

bool series::crosses_lines(const form& p, const form& q) {
  return q.underline && (runs_through(segment(p.lead), segment(q.joint)) ||
                         runs_through(segment(p.lead), segment(q.under)));
}

bool series::strikes(const form& p, const form& q) {
  return std::any_of(q.cells().begin(), q.cells().end(), [&](const text_cell& t) {
    const page_box band = middle_band(t);
    return crosses(segment(p.lead), band) || (p.underline && crosses(segment(p.under), band));
  });
}

bool series::keeps_to_own(const form& p, const form& q) {
  if (!p.underline || !q.underline) return true;
  const auto off = [](const page_box& b, const std::array<double, 4>& u) {
    const double dx = std::max({0.0, u[0] - b.x_hi, b.x_lo - u[2]});
    const double dy = std::max({0.0, u[1] - b.y_hi, b.y_lo - u[1]});
    return std::hypot(dx, dy);
  };
  return std::all_of(q.cells().begin(), q.cells().end(), [&](const text_cell& t) {
    return off(t.cell, p.under) > off(t.cell, q.under) + kNearer;
  });
}

// The lines a form draws: its underline (none: of no length) and its leader's pieces.
struct strokes {
  std::array<double, 4> under{};
  std::vector<std::array<double, 4>> leads;
};

strokes strokes_of(const level_label& l, const form& f, double text_h) {
  const std::array<double, 4>& lead = f.lead;
  const double y = l.anchor.y;
  const double h = text_h / 2.0;
  const double start = l.side == 0 ? f.x : f.x + f.w;
  const double end = l.side == 0 ? f.x + f.w : f.x;
  const double u = y + f.lift;
  strokes st;
  if (f.underline) {
    st.under = {start, u, end, u};
    const double joint = l.side == 0 ? start - h : start + h;
    if (lead[0] != joint || u != y) st.leads.push_back({lead[0], y, joint, u});
    st.leads.push_back({joint, u, start, u});
  } else if (lead[0] != lead[2]) {
    st.leads.push_back({lead[0], y, lead[2], y});
  }
  return st;
}

void draw(page_figure& fig, const level_label& l, const form& f) {
  const std::array<double, 4>& lead = f.lead;
  const figure_state& s = fig.state;
  const double y = l.anchor.y;
  const strokes st = strokes_of(l, f, s.text_h);
  // A stacked label labels its own underline, which its tick ties to the level.
  if (f.lift == 0.0) {
    fig.mark(fig_level_anchor(s, y));
  } else {
    const fig_ipoint a = to_page(s, st.under[0], st.under[1]);
    const fig_ipoint b = to_page(s, st.under[2], st.under[3]);
    fig.mark(anchor_span({static_cast<double>(a.x), static_cast<double>(a.y)},
                         {static_cast<double>(b.x), static_cast<double>(b.y)}));
  }
  fig.begin_label(to_page(s, lead[0], lead[1]));
  const placed& first = f.put[0];
  fig_world_text(fig, first.x, first.y, s.text_w, s.text_h, *first.text);
  if (f.underline) {
    const fig_ipoint u1 = to_page(s, st.under[0], st.under[1]);
    const fig_ipoint u2 = to_page(s, st.under[2], st.under[3]);
    fig.underline(u1.x, u1.y, u2.x, u2.y, 2);
  }
  for (const auto& [x1, y1, x2, y2] : st.leads) fig_world_line(fig, x1, y1, x2, y2, 0);
  for (std::size_t k = 1; k < f.count; ++k) {
    const placed& t = f.put[k];
    fig_world_text(fig, t.x, t.y, s.text_w, s.text_h, *t.text);
  }
  fig.end_label();
}

// Down the labels, the form of each that makes the cheapest whole whose neighbours keep clear of
// each other (a clash costs more than any way of writing).
std::vector<std::size_t> cheapest_clear(const series& in,
                                        const std::vector<std::vector<form>>& forms) {
  std::vector<std::vector<double>> best;
  std::vector<std::vector<std::size_t>> from;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    best.emplace_back();
    from.emplace_back();
    for (const form& f : forms[i]) {
      double least = 0.0;
      std::size_t via = 0;
      if (i > 0) {
        least = std::numeric_limits<double>::infinity();
        for (std::size_t k = 0; k < forms[i - 1].size(); ++k) {
          // Clear or not, a whole that already costs as much as the least cannot win.
          if (best[i - 1][k] >= least) continue;
          const double total = best[i - 1][k] + (in.clear(forms[i - 1][k], f) ? 0.0 : kClash);
          if (total < least) {
            least = total;
            via = k;
          }
        }
      }
      best[i].push_back(least + f.cost);
      from[i].push_back(via);
    }
  }
  std::vector<std::size_t> chosen(forms.size());
  for (std::size_t i = forms.size(); i-- > 0;) {
    chosen[i] = i + 1 == forms.size()
                    ? static_cast<std::size_t>(std::min_element(best[i].begin(), best[i].end()) -
                                               best[i].begin())
                    : from[i + 1][chosen[i + 1]];
  }
  return chosen;
}

}  // namespace

void add_leader_stretches(level_label_room& room, const std::vector<level_label>& labels,
                          double text_h) {
  for (const level_label& l : labels) {
    const double from = l.side == 0 ? l.anchor.x + text_h / 2.0 : l.anchor.x - text_h / 2.0;
    room.stretches.push_back({from, l.anchor.y, l.x, l.anchor.y});
  }
}

namespace {

// The form each label of a series takes (forms[at[j]][chosen[at[j]]] for label j).
struct series_plan {
  std::vector<std::vector<form>> forms;
  std::vector<std::size_t> chosen;
  std::vector<std::size_t> at;
  bool clear = true;  // no two labels clash
  const form& of(std::size_t j) const { return forms[at[j]][chosen[at[j]]]; }
};

series_plan plan_series(const page_figure& fig, const level_label_room& room,
                        const std::vector<level_label>& labels, double x_lo, double x_hi,
                        bool crowded_ways) {
  const series in(fig, room, x_lo, x_hi, crowded_ways);
  std::vector<std::size_t> order(labels.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return labels[a].anchor.y < labels[b].anchor.y;
  });
  // Each label's cheapest form; where two neighbours' clash, the labels about them weigh every
  // way.
  std::vector<std::vector<form>> forms;
  for (std::size_t i : order) forms.push_back(in.forms_of(labels[i], 0));
  std::vector<bool> crowded(order.size(), false);
  for (std::size_t i = 1; i < order.size(); ++i) {
    if (in.clear(forms[i - 1].front(), forms[i].front())) continue;
    for (std::size_t k = i > 1 ? i - 2 : 0; k <= std::min(i + 1, order.size() - 1); ++k)
      crowded[k] = true;
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (crowded[i]) forms[i] = in.forms_of(labels[order[i]], kForms);
  }
  // The cheapest whole weighs neighbours only: where two labels further apart in the order still
  // meet (a lifted label's long tick beside another's), the later gives up its form and the
  // whole is weighed again.
  std::vector<std::size_t> chosen;
  for (int round = 0;; ++round) {
    chosen = cheapest_clear(in, forms);
    const auto meets = [&]() -> std::optional<std::pair<std::size_t, std::size_t>> {
      for (std::size_t k = 2; k < order.size(); ++k)
        for (std::size_t i = 0; i + 1 < k; ++i)
          if (!in.clear(forms[i][chosen[i]], forms[k][chosen[k]])) return std::pair{i, k};
      return std::nullopt;
    }();
    if (!meets || round == kRounds) break;
    const auto [i, k] = *meets;
    const std::size_t gives = forms[k].size() > 1 ? k : i;
    if (forms[gives].size() == 1) break;
    forms[gives].erase(forms[gives].begin() + static_cast<std::ptrdiff_t>(chosen[gives]));
  }
  bool clear = true;
  for (std::size_t k = 0; k < order.size(); ++k) {
    if (forms[k][chosen[k]].cost >= kClash) clear = false;
    for (std::size_t i = 0; i < k; ++i)
      if (!in.clear(forms[i][chosen[i]], forms[k][chosen[k]])) clear = false;
  }
  std::vector<std::size_t> at(labels.size());
  for (std::size_t i = 0; i < order.size(); ++i) at[order[i]] = i;
  return {std::move(forms), chosen, std::move(at), clear};
}

// The plan of the usual ways; where it leaves two labels clashing, the plan of the crowded ways.
series_plan plan_labels(const page_figure& fig, const level_label_room& room,
                        const std::vector<level_label>& labels, double x_lo, double x_hi) {
  series_plan plan = plan_series(fig, room, labels, x_lo, x_hi, false);
  if (!plan.clear) plan = plan_series(fig, room, labels, x_lo, x_hi, true);
  return plan;
}

}  // namespace

std::vector<std::array<double, 4>> level_label_series_lines(const page_figure& fig,
                                                            const level_label_room& room,
                                                            const std::vector<level_label>& labels,
                                                            double x_lo, double x_hi) {
  const series_plan plan = plan_labels(fig, room, labels, x_lo, x_hi);
  std::vector<std::array<double, 4>> lines;
  for (std::size_t j = 0; j < labels.size(); ++j) {
    strokes st = strokes_of(labels[j], plan.of(j), fig.state.text_h);
    if (plan.of(j).underline) lines.push_back(st.under);
    lines.insert(lines.end(), st.leads.begin(), st.leads.end());
  }
  return lines;
}

void fig_level_label_series(page_figure& fig, const level_label_room& room,
                            const std::vector<level_label>& labels, double x_lo, double x_hi) {
  const series_plan plan = plan_labels(fig, room, labels, x_lo, x_hi);
  for (std::size_t j = 0; j < labels.size(); ++j) draw(fig, labels[j], plan.of(j));
}
