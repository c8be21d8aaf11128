// Embedment-report jobs: NEIRE.SIK of a front sheet pile drawn within what an engineer designs
// and worked out as one design: the active pressure of layered land-side soil (thin layers among
// them) with residual water under a surcharge, the passive pressure below the sea bottom, the
// bollard pull at the crown. By the deflection curve method (family neire) the pile is held at
// the platform bottom and at its toe, the tie reaction from the balance of moments about the toe;
// by the free earth support method (neire_fes) the embedment from the balance of F·Ma and Mp, the
// simple beam down to the virtual sea bottom, its zero-shear point; the moment tables from the
// statics of those loads. Then a steel sheet pile of the tables corroded along one α line.
// neire_report reads NEIRE.SIK alone (with the heading counters, the mode file and YAITA.FDM), so
// the job holds that design and nothing that could state it otherwise. Its figures: the
// bending-moment diagram of each case, the corroded-section chart, and by the free earth support
// method the three load diagrams of each case.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "corroded_section.h"
#include "families.h"
#include "family_random.h"
#include "formats/doatsu_sik_fixture.h"
#include "formats/neire_sik_fixture.h"
#include "job_dir.h"

namespace {

double r3(double v) {
  return std::round(v * 1000.0) / 1000.0;
}

// Intensity (kN/m²) just below and just above each boundary: a piecewise-linear load.
struct Segment {
  double top = 0.0;  // level
  double bottom = 0.0;
  double p_top = 0.0;
  double p_bottom = 0.0;
};

struct Soil {
  double top = 0.0;  // level of the layer top
  double gamma = 18.0;
  double k = 0.3;  // Ka (land) or Kp (sea); 0 for clay
  double c = 0.0;
};

// Effective vertical stress at `level` below `from` through the layers (γ' = γ − 10 below 0.0).
double vertical_stress(const std::vector<Soil>& soil, double from, double level) {
  double s = 0.0;
  for (std::size_t i = 0; i < soil.size(); ++i) {
    const double top = std::min(from, soil[i].top);
    const double bottom = std::max(level, i + 1 < soil.size() ? soil[i + 1].top : -1e9);
    if (bottom >= top) continue;
    const double dry = std::max(0.0, top - std::max(bottom, 0.0));
    s += soil[i].gamma * dry + (soil[i].gamma - 10.0) * (top - bottom - dry);
  }
  return s;
}

const Soil& soil_at(const std::vector<Soil>& soil, double level, bool below) {
  std::size_t i = 0;
  while (i + 1 < soil.size() && (below ? soil[i + 1].top >= level : soil[i + 1].top > level)) ++i;
  return soil[i];
}

struct Design {
  double crown = 0.0, platform = 0.0, sea = 0.0, toe = 0.0, bottom = 0.0, rwl = 0.0;
  double surcharge = 0.0;
  std::vector<Soil> land, seabed;
  std::vector<double> levels;  // every boundary from the platform bottom to the calculation bottom
};

double active(const Design& d, double level, bool below, double factor) {
  const Soil& s = soil_at(d.land, level, below);
  const double sv = d.surcharge + vertical_stress(d.land, d.crown, level);
  const double earth = s.k > 0.0 ? s.k * factor * sv : std::max(0.0, sv * factor - 2.0 * s.c);
  const double water = 10.1 * std::clamp(d.rwl - level, 0.0, d.rwl);
  return earth + water;
}

double passive(const Design& d, double level, bool below) {
  if (level > d.sea || (!below && level >= d.sea)) return 0.0;
  const Soil& s = soil_at(d.seabed, level, below);
  const double sv = vertical_stress(d.seabed, d.sea, level);
  return s.k > 0.0 ? s.k * sv : sv + 2.0 * s.c;
}

// The segments between the boundaries from `from` down to `to`, their intensities by `p`.
template <typename P>
std::vector<Segment> segments(const Design& d, double from, double to, P p) {
  std::vector<Segment> out;
  std::vector<double> ls{from};
  for (double l : d.levels)
    if (l < from - 1e-9 && l > to + 1e-9) ls.push_back(l);
  ls.push_back(to);
  for (std::size_t i = 0; i + 1 < ls.size(); ++i)
    out.push_back({ls[i], ls[i + 1], r3(p(ls[i], true)), r3(p(ls[i + 1], false))});
  return out;
}

// A layered-pressure record of the segments, forces and arms about the platform bottom; layer 0,
// from `layer0_top` to the first segment, carries the bollard pull (none on the passive side).
LayeredPressure layered(const Design& d, const std::vector<Segment>& segs,
                        std::optional<double> layer0_top, double bollard) {
  LayeredPressure p;
  p.head_value_4 = d.platform;
  if (layer0_top) {
    PressureLayer& l = p.layers.emplace_back();
    l.layer_value_1 = bollard;
    l.layer_value_2 = r3(-bollard * (d.crown - d.platform));
    l.top.level = *layer0_top;
    l.bottom.level = segs.front().top;
  }
  for (const Segment& s : segs) {
    PressureLayer& l = p.layers.emplace_back();
    const double h = s.top - s.bottom;
    const double depth = d.platform - s.top;
    const auto point = [&](double level, double q, double arm) {
      const double force = r3(q * h / 2.0);
      return PressurePoint{level, q, force, r3(arm), r3(force * arm)};
    };
    l.top = point(s.top, s.p_top, depth + h / 3.0);
    l.bottom = point(s.bottom, s.p_bottom, depth + 2.0 * h / 3.0);
    l.layer_kind = (s.p_top != 0.0 ? 1 : 0) + (s.p_bottom != 0.0 ? 1 : 0);
    p.total_force_a += l.top.force + l.bottom.force;
    p.total_moment_a += l.top.moment + l.bottom.moment;
  }
  p.layer_count = static_cast<int>(p.layers.size());
  p.total_force_a = r3(p.total_force_a);
  p.total_moment_a = r3(p.total_moment_a);
  p.total_force_b = r3(p.total_force_a + bollard);
  p.total_moment_b = r3(p.total_moment_a - bollard * (d.crown - d.platform));
  return p;
}

// Shear and moment at depth z below the platform bottom from the loads, the bollard pull `f` at
// `a` above it and the tie reaction `r` at the platform bottom; loads push landward-positive.
std::pair<double, double> statics(const std::vector<Segment>& segs, double platform, double f,
                                  double a, double r, double z) {
  double v = r - f, m = r * z - f * (a + z);
  for (const Segment& s : segs) {
    const double top = platform - s.top;
    if (top >= z) break;
    const double h = std::min(z, platform - s.bottom) - top;
    const double p_end = s.p_top + (s.p_bottom - s.p_top) * h / (s.top - s.bottom);
    const double s1 = s.p_top * h / 2.0, s2 = p_end * h / 2.0;
    v -= s1 + s2;
    m -= s1 * (z - top - h / 3.0) + s2 * (z - top - 2.0 * h / 3.0);
  }
  return {v, m};
}

struct Beam {
  const Design& d;
  std::vector<Segment> segs;  // the loads from the platform bottom down
  double bollard = 0.0;
  double tie = 0.0;
  std::pair<double, double> at(double z) const {
    return statics(segs, d.platform, bollard, d.crown - d.platform, tie, z);
  }
};

// Level, shear and moment every 0.5 m, at the segments' ends and at `extra` depths down to
// `span`; then the largest moment's row and the moment's first zero.
MomentTable moment_table(const Beam& beam, double span, const std::vector<double>& extra) {
  std::vector<double> depths = extra;
  for (double z = 0.0; z < span - 1e-6; z += 0.5) depths.push_back(z);
  for (const Segment& s : beam.segs) depths.push_back(beam.d.platform - s.bottom);
  std::sort(depths.begin(), depths.end());
  depths.erase(std::unique(depths.begin(), depths.end(),
                           [](double x, double y) { return std::fabs(x - y) < 1e-6; }),
               depths.end());
  MomentTable t;
  for (double z : depths) {
    const auto [v, m] = beam.at(z);
    t.rows.push_back({r3(beam.d.platform - z), r3(v), r3(m)});
  }
  std::size_t max = 0;
  MomentRow zero = t.rows.back();
  bool crossed = false;
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    if (std::fabs(t.rows[i].moment) > std::fabs(t.rows[max].moment)) max = i;
    if (!crossed && i > 0 && t.rows[i - 1].moment * t.rows[i].moment < 0.0) {
      const MomentRow& a = t.rows[i - 1];
      const MomentRow& b = t.rows[i];
      const double f = a.moment / (a.moment - b.moment);
      zero = {r3(a.level + (b.level - a.level) * f), r3(a.shear + (b.shear - a.shear) * f), 0.0};
      crossed = true;
    }
  }
  t.row_count = static_cast<int>(t.rows.size());
  t.rows.push_back(t.rows[max]);
  t.rows.push_back(zero);
  t.max_row = t.row_count;
  t.zero_row = t.row_count + 1;
  return t;
}

OtherForceList bollard_pull(const Design& d, double bollard, double arm) {
  OtherForceList forces;
  forces.forces.push_back({d.crown, r3(arm), bollard, r3(-bollard * std::fabs(arm)), "牽引力"});
  forces.sum_value = bollard;
  forces.sum_moment = r3(-bollard * std::fabs(arm));
  return forces;
}

struct CaseResult {
  double max_moment = 0.0;
  double embedment = 0.0;  // below the sea bottom
  SheetPileStress::Balance balance;
  std::string text;
};

// The moments about the platform bottom of one side down to a level below the sea bottom, and the
// terms of its moment within the layer from `s.top`: M(X) = M + P1·L·X + (P1/2 + k·L/2)·X² +
// k/3·X³, k = (P2 - P1)/h (Part of the file: lines 4 to 11).
struct SideMoment {
  double above = 0.0;
  std::array<double, 18> terms{};
  std::array<double, 4> coef{};  // X³, X², X, 1
  double at(double x) const { return ((coef[0] * x + coef[1]) * x + coef[2]) * x + coef[3]; }
};

SideMoment side_moment(const Design& d, const LayeredPressure& p, const Segment& s) {
  SideMoment m;
  for (std::size_t i = 0; i < p.layers.size(); ++i) {
    const PressureLayer& l = p.layers[i];
    if (l.top.level > s.top + 1e-9 && l.bottom.level >= s.top - 1e-9)
      m.above += l.top.moment + l.bottom.moment + l.layer_value_2;
  }
  const double p1 = s.p_top, p2 = s.p_bottom, h = s.top - s.bottom, big_l = d.platform - s.top;
  const double k = (p2 - p1) / h;
  m.terms = {r3(p1),
             r3(p1 / 2),
             r3(big_l),
             r3(p1 / 6),
             r3(p1 * big_l / 2),
             r3(p1),
             r3(p2),
             r3(h),
             r3(k / 2),
             r3(p1 / 2),
             r3(big_l),
             r3(k / 3),
             r3(p1 / 3 + k * big_l / 2),
             r3(p1 * big_l / 2),
             r3(k / 3),
             r3(p1 / 2 + k * big_l / 2),
             r3(p1 * big_l),
             r3(m.above)};
  m.coef = {k / 3, p1 / 2 + k * big_l / 2, p1 * big_l, m.above};
  return m;
}

std::optional<CaseResult> deflection_case(const Design& d, double factor, double bollard) {
  const auto pa = [&](double l, bool below) { return active(d, l, below, factor); };
  const auto pp = [&](double l, bool below) { return passive(d, l, below); };
  const LayeredPressure a = layered(d, segments(d, d.platform, d.bottom, pa), d.crown, bollard);
  const LayeredPressure b = layered(d, segments(d, d.sea, d.bottom, pp), d.platform, 0.0);
  Beam beam{d,
            segments(d, d.platform, d.toe,
                     [&](double l, bool below) { return pa(l, below) - pp(l, below); }),
            bollard};
  LayeredPressure loads = layered(d, beam.segs, std::nullopt, 0.0);
  // The tie reaction that leaves no moment at the toe.
  const double span = d.platform - d.toe;
  beam.tie = -beam.at(span).second / span;
  loads.tie_reaction = r3(beam.tie);
  loads.bottom_reaction = r3(loads.total_force_b - beam.tie);
  loads.support_span = r3(span);
  const MomentTable t = moment_table(beam, span, {});
  DeflectionEmbedment e = sample_deflection(4);
  for (std::size_t r = 0; r < e.rows.size(); ++r)
    e.rows[r][0] = r3(span - 0.5 * static_cast<double>(e.rows.size() - 1 - r));
  e.origin_level = d.sea;
  e.zero_angle_level = r3((d.sea + d.toe) / 2.0);
  e.embed_length = r3(d.sea - d.toe);
  CaseResult c;
  c.max_moment = std::fabs(t.rows[static_cast<std::size_t>(t.max_row)].moment);
  c.embedment = e.embed_length;
  c.text = layered_pressure_text("主働側", a) + layered_pressure_text("受働側", b) +
           embedment_result_text(EmbedmentResult{}) +
           sik_other_forces("その他外力", bollard_pull(d, bollard, d.platform - d.crown)) +
           deflection_text(e) + moment_table_text("曲げモーメント", t) +
           layered_pressure_text("モーメント図の荷重", loads);
  return c;
}

// The free earth support method: the embedment from the balance of moments about the platform
// bottom, the simple beam between it and the virtual sea bottom, its zero-shear point and
// moments. Nothing when the passive side never outweighs the active one.
std::optional<CaseResult> free_earth_support_case(const Design& d, double factor, double bollard,
                                                  double safety) {
  const auto pa = [&](double l, bool below) { return active(d, l, below, factor); };
  const auto pp = [&](double l, bool below) { return passive(d, l, below); };
  const auto net = [&](double l, bool below) { return pa(l, below) - pp(l, below); };
  const LayeredPressure a = layered(d, segments(d, d.platform, d.bottom, pa), d.crown, bollard);
  const LayeredPressure b = layered(d, segments(d, d.sea, d.bottom, pp), d.platform, 0.0);
  const double arm = d.crown - d.platform;
  // C: the layer where F·Ma falls below Mp, and X in it.
  EmbedmentResult c;
  SideMoment at_balance_a, at_balance_p;
  bool balanced = false;
  for (const Segment& s : segments(d, d.sea, d.bottom, pp)) {
    const Segment as{s.top, s.bottom, r3(pa(s.top, true)), r3(pa(s.bottom, false))};
    const SideMoment ma = side_moment(d, a, as), mp = side_moment(d, b, s);
    const double h = s.top - s.bottom;
    const auto f = [&](double x) { return safety * ma.at(x) - mp.at(x); };
    if (!(f(0.0) > 0.0 && f(h) <= 0.0)) continue;
    double lo = 0.0, hi = h;
    for (int i = 0; i < 60; ++i) ((f((lo + hi) / 2) > 0.0) ? lo : hi) = (lo + hi) / 2;
    const double x = r3(lo);
    c.safety_factor = safety;
    c.balance_x = x;
    c.layer_top_level = s.top;
    c.fma_top = r3(safety * ma.above);
    c.mp_top = r3(mp.above);
    c.layer_bottom_level = s.bottom;
    c.fma_bottom = r3(safety * ma.at(h));
    c.mp_bottom = r3(mp.at(h));
    c.side_terms = {ma.terms, mp.terms};
    for (std::size_t i = 0; i < 4; ++i) c.balance_coef[i] = r3(safety * ma.coef[i] - mp.coef[i]);
    c.line13 = {d.sea, s.top, r3(s.top - x), r3(d.sea - (s.top - x))};
    at_balance_a = ma;
    at_balance_p = mp;
    balanced = true;
    break;
  }
  if (!balanced) return std::nullopt;
  // E: the virtual sea bottom, where the net load below the sea bottom falls to zero.
  p_ksktm e;
  bool found = false;
  for (const Segment& s : segments(d, d.sea, d.bottom, net)) {
    if (s.p_top <= 0.0) return std::nullopt;  // on a boundary: not drawn here
    if (s.p_bottom > 0.0) continue;
    e.bottom_level = r3(s.top - (s.top - s.bottom) * s.p_top / (s.p_top - s.p_bottom));
    e.level_a = s.top;
    e.level_b = s.bottom;
    e.value_3 = r3(pa(s.top, true));
    e.value_4 = r3(pa(s.bottom, false));
    e.value_5 = r3(pp(s.top, true));
    e.value_6 = r3(pp(s.bottom, false));
    found = true;
    break;
  }
  if (!found || e.bottom_level >= d.sea) return std::nullopt;
  // F, G: the simple beam's loads, the bollard pull with its first layer (F) or above it (G).
  Beam beam{d, segments(d, d.platform, e.bottom_level, net), bollard};
  beam.segs.back().p_bottom = 0.0;
  LayeredPressure f = layered(d, beam.segs, std::nullopt, bollard);
  f.layers.front().layer_value_1 = bollard;
  f.layers.front().layer_value_2 = r3(-bollard * arm);
  const double span = d.platform - e.bottom_level;
  f.support_span = r3(span);
  f.bottom_reaction = r3(f.total_moment_b / span);
  f.tie_reaction = r3(f.total_force_b - f.bottom_reaction);
  beam.tie = f.tie_reaction;
  LayeredPressure g = layered(d, beam.segs, d.crown, bollard);
  g.tie_reaction = f.tie_reaction;
  g.bottom_reaction = f.bottom_reaction;
  g.support_span = f.support_span;
  // H: the shear at the segments' ends down to its change of sign, and the zero in that segment.
  ZeroShearPoint h;
  h.support_reaction = beam.tie;
  h.rows.push_back({d.platform, bollard, beam.tie, r3(beam.tie - bollard)});
  for (const Segment& s : beam.segs) {
    const double q0 = beam.at(d.platform - s.top).first;
    const double q = beam.at(d.platform - s.bottom).first;
    h.rows.push_back({s.bottom, r3(beam.tie - q), beam.tie, r3(q)});
    if (q >= 0.0) continue;
    const double len = s.top - s.bottom, slope = (s.p_bottom - s.p_top) / len;
    const double c1 = -s.p_top, c2 = -slope / 2;
    const double x =
        std::fabs(c2) < 1e-12 ? -q0 / c1 : (-c1 - std::sqrt(c1 * c1 - 4 * c2 * q0)) / (2 * c2);
    h.shear_terms = {r3(q0), s.p_top, s.p_top, r3(slope), r3(q0), r3(c1), r3(c2)};
    h.x = r3(x);
    h.zero_shear_level = r3(s.top - x);
    h.intensity = r3(s.p_top + slope * x);
    break;
  }
  // I, J: the loads and the bollard pull down to the zero-shear point, about it.
  const double dl = h.zero_shear_level, depth = d.platform - dl;
  LayeredPressure i = layered(d, segments(d, d.platform, dl, net), d.crown, bollard);
  i.total_moment_a = 0.0;
  for (std::size_t k = 1; k < i.layers.size(); ++k) {
    PressureLayer& l = i.layers[k];
    const double len = l.top.level - l.bottom.level, from = l.top.level - dl;
    l.top.arm = r3(from - len / 3);
    l.bottom.arm = r3(from - 2 * len / 3);
    l.top.moment = r3(-l.top.force * l.top.arm);
    l.bottom.moment = r3(-l.bottom.force * l.bottom.arm);
    i.total_moment_a += l.top.moment + l.bottom.moment;
  }
  i.layers.front().layer_value_2 = r3(-bollard * (d.crown - dl));
  i.total_moment_a = r3(i.total_moment_a);
  i.total_moment_b = r3(i.total_moment_a - bollard * (d.crown - dl));
  i.tie_reaction = beam.tie;
  i.support_span = r3(depth);
  i.extra_layer = 1;
  const double max_moment = r3(beam.tie * depth + i.total_moment_b);
  PressureLayer& extra = i.layers.emplace_back();
  extra.top = {dl, h.intensity, 0.0, r3(depth), max_moment};
  // K: the simple beam's moments from the platform bottom to the virtual sea bottom.
  const MomentTable t = moment_table(beam, span, {depth});
  CaseResult r;
  r.max_moment = std::fabs(max_moment);
  r.embedment = c.line13[3];
  const double ma_x = at_balance_a.at(c.balance_x), mp_x = at_balance_p.at(c.balance_x);
  r.balance = {r3(ma_x), r3(mp_x), c.line13[2], r3(mp_x / ma_x)};
  r.text =
      layered_pressure_text("主働側", a) + layered_pressure_text("受働側", b) +
      embedment_result_text(c) +
      sik_other_forces("その他外力", bollard_pull(d, bollard, d.platform - d.crown)) +
      p_ksktm_text(e) + layered_pressure_text("単純ばりの荷重", f) +
      layered_pressure_text("せん断力用の荷重", g) + zero_shear_text(h) +
      layered_pressure_text("最大曲げモーメント用の荷重", i) +
      sik_other_forces("最大曲げモーメント用のその他外力", bollard_pull(d, bollard, d.crown - dl)) +
      moment_table_text("曲げモーメント", t);
  return r;
}

std::vector<Soil> soil_from(std::mt19937& rng, double top, double floor, int count, bool land) {
  std::vector<Soil> soil;
  for (int i = 0; i < count && top > floor + 0.5; ++i) {
    Soil s{top, drawn(rng, 17.0, 20.0, 1), 0.0, 0.0};
    if (land && chance(rng, 0.25)) {
      s.c = drawn(rng, 20.0, 60.0, 1);
    } else {
      s.k = land ? drawn(rng, 0.2, 0.45, 3) : drawn(rng, 3.0, 6.0, 3);
    }
    soil.push_back(s);
    top -= chance(rng, 0.35) ? drawn(rng, 0.3, 1.0, 2) : drawn(rng, 1.0, 8.0, 2);
  }
  return soil;
}

// A design whose cases the method can take: drawn anew until the embedment balances.
std::string write_cases(std::mt19937& rng, bool free_earth, SheetPileStress& stress) {
  for (;;) {
    Design d;
    d.crown = drawn(rng, 2.0, 4.5, 2);
    d.platform = drawn(rng, d.crown - 3.0, d.crown - 1.0, 2);
    d.sea = drawn(rng, -15.0, -5.0, 2);
    d.toe = drawn(rng, d.sea - 10.0, d.sea - 4.0, 2);
    d.bottom = drawn(rng, d.toe - 8.0, d.toe - 2.0, 2);
    d.rwl = drawn(rng, 0.0, std::min(d.platform, 1.5), 2);
    d.surcharge = drawn(rng, 5.0, 30.0, 1);
    d.land = soil_from(rng, d.crown, d.bottom, draw_int(rng, 1, 5), true);
    d.seabed = soil_from(rng, d.sea, d.bottom, draw_int(rng, 1, 3), false);
    for (const Soil& s : d.land) d.levels.push_back(s.top);
    for (const Soil& s : d.seabed) d.levels.push_back(s.top);
    d.levels.push_back(0.0);
    d.levels.push_back(d.sea);
    std::sort(d.levels.rbegin(), d.levels.rend());
    d.levels.erase(std::unique(d.levels.begin(), d.levels.end()), d.levels.end());
    const int cases = draw_int(rng, 1, 2);
    NeireSikHeader h = sample_header(cases, free_earth ? 1 : 2);
    h.required_factor_input = {1.5, 1.2};
    h.sea_bottom_level = d.sea;
    h.platform_bottom_level = d.platform;
    h.support_level = d.platform;
    h.label_level = r3(d.sea - 10.0);
    h.corrosion_protection = 1;  // none
    h.protection_rate = 0.0;
    h.protection_years = 0;
    std::string text = neire_header_text(h);
    std::vector<CaseResult> results;
    for (int c = 0; c < cases; ++c) {
      const double factor = c == 0 ? 1.0 : drawn(rng, 1.2, 1.6, 2);
      const double bollard = c == 0 ? 10.0 : 5.0;
      const std::optional<CaseResult> r =
          free_earth ? free_earth_support_case(d, factor, bollard, h.required_factor_input[c])
                     : deflection_case(d, factor, bollard);
      if (!r) break;
      results.push_back(*r);
      text += r->text;
    }
    if (static_cast<int>(results.size()) != cases) continue;
    for (std::size_t c = 0; c < 2; ++c) {
      const CaseResult& r = results[std::min(c, results.size() - 1)];
      stress.max_moment[c] = r.max_moment;
      stress.embed_length[c] = r.embedment;
      stress.balance[c] = r.balance;
    }
    return text;
  }
}

void write_neire_job(std::mt19937& rng, bool free_earth) {
  SheetPileStress s = sample_stress();
  std::string text = write_cases(rng, free_earth, s);
  const CorrodedPile sec = draw_corroded_section(rng);
  s.section_id = sec.id;
  s.section_name = sec.name;
  s.service_life = sec.years;
  s.rate_sea = sec.rate;
  s.allowance_t1 = {r3(sec.thickness), r3(sec.thickness)};
  s.slopes = sec.slopes;
  s.i_before = sec.i_before;
  s.z_before = sec.z_before;
  s.z_after = sec.z_after;
  s.z_chart = sec.z_after;
  s.i_after = sec.i_after;
  s.alpha = {sec.alpha, sec.alpha};
  s.residual_ratio = {r3(sec.z_after / sec.z_before), r3(sec.z_after / sec.z_before)};
  for (std::size_t c = 0; c < 2; ++c)
    s.sigma[c] = std::round(s.max_moment[c] * 10000.0 / s.z_after) / 10.0;
  text += sheet_pile_stress_text(s) + rowe_text(RoweCorrection{});
  write_cal_data_inf_file();
  write_job_file("PRT_NO.TMP", "3\n1\n");
  write_job_file("T_PROGSW.DAT", "$ mode\nSTD\n3.0\n1.5\n");
  write_job_file("NEIRE.SIK", text);
}

}  // namespace

Family neire_family() {
  return {.name = "neire",
          .write_job = [](std::mt19937& rng) { write_neire_job(rng, false); },
          .programs = {"neire_report"},
          .accepted_stops = {},
          .sample = 50,
          .open_jobs = {}};
}

// The same jobs by the free earth support method, with its load diagrams.
Family neire_fes_family() {
  return {.name = "neire_fes",
          .write_job = [](std::mt19937& rng) { write_neire_job(rng, true); },
          .programs = {"neire_report"},
          .accepted_stops = {},
          .sample = 40,
          // A triangle number of a layer thinner than its text (60 units across): each place
          // beside it either lies on a level line or the diagonal, or nearer a triangle that
          // closes the thin one in (the next layers', and below the sea bottom the other side's
          // across the zero line), or at a jump in intensity nearer the wider layer's corner.
          .open_jobs = {5, 7, 11, 12, 18, 36, 38}};
}
