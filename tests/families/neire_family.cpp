// Embedment-report jobs: NEIRE.SIK of the deflection curve method for a front sheet pile drawn
// within what an engineer designs, and worked out as one design: the active pressure of layered
// land-side soil with residual water under a surcharge, the passive pressure below the sea
// bottom, the bollard pull at the crown; the pile held at the platform bottom and at its toe, the
// tie reaction from the balance of moments, the moment table from the statics of those loads; a
// steel sheet pile whose corrosion allowance, section and residual modulus give the section
// chart. neire_report reads NEIRE.SIK alone (with the heading counters and YAITA.FDM), so the job
// holds that design and nothing that could state it otherwise. Its figures: the bending-moment
// diagram of each case and the corroded-section chart.
#include <algorithm>
#include <cmath>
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

// A layered-pressure record of the segments, forces and arms about the platform bottom.
LayeredPressure layered(const Design& d, const std::vector<Segment>& segs, bool crown_layer,
                        double bollard) {
  LayeredPressure p;
  p.head_value_4 = d.platform;
  if (crown_layer) {
    PressureLayer& l = p.layers.emplace_back();
    l.layer_value_1 = bollard;
    l.layer_value_2 = r3(-bollard * (d.crown - d.platform));
    l.top.level = d.crown;
    l.bottom.level = d.platform;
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

struct CaseResult {
  double max_moment = 0.0;
  std::string text;
};

CaseResult write_case(const Design& d, double factor, double bollard) {
  const auto pa = [&](double l, bool below) { return active(d, l, below, factor); };
  const auto pp = [&](double l, bool below) { return passive(d, l, below); };
  const LayeredPressure a = layered(d, segments(d, d.platform, d.bottom, pa), true, bollard);
  const LayeredPressure b = layered(d, segments(d, d.sea, d.bottom, pp), false, 0.0);
  const std::vector<Segment> net = segments(
      d, d.platform, d.toe, [&](double l, bool below) { return pa(l, below) - pp(l, below); });
  LayeredPressure loads = layered(d, net, false, 0.0);
  // The tie reaction that leaves no moment at the toe.
  const double span = d.platform - d.toe, arm = d.crown - d.platform;
  const double without = statics(net, d.platform, bollard, arm, 0.0, span).second;
  const double tie = r3(-without / span);
  loads.tie_reaction = tie;
  loads.bottom_reaction = r3(loads.total_force_b - tie);
  loads.support_span = r3(span);
  MomentTable t;
  std::vector<double> depths;
  for (double z = 0.0; z < span - 1e-6; z += 0.5) depths.push_back(z);
  for (const Segment& s : net) depths.push_back(d.platform - s.bottom);
  std::sort(depths.begin(), depths.end());
  depths.erase(std::unique(depths.begin(), depths.end(),
                           [](double x, double y) { return std::fabs(x - y) < 1e-6; }),
               depths.end());
  std::size_t max = 0, zero = 0;
  for (double z : depths) {
    const auto [v, m] = statics(net, d.platform, bollard, arm, tie, z);
    t.rows.push_back({r3(d.platform - z), r3(v), r3(m)});
  }
  for (std::size_t i = 0; i < t.rows.size(); ++i) {
    if (std::fabs(t.rows[i].moment) > std::fabs(t.rows[max].moment)) max = i;
    if (zero == 0 && i > 0 && t.rows[i - 1].moment * t.rows[i].moment < 0.0) zero = i;
  }
  t.row_count = static_cast<int>(t.rows.size());
  t.rows.push_back(t.rows[max]);
  t.rows.push_back(t.rows[zero]);
  t.max_row = t.row_count;
  t.zero_row = t.row_count + 1;
  OtherForceList forces;
  forces.forces.push_back({d.crown, r3(-arm), bollard, r3(-bollard * arm), "牽引力"});
  forces.sum_value = bollard;
  forces.sum_moment = r3(-bollard * arm);
  DeflectionEmbedment e = sample_deflection(4);
  for (std::size_t r = 0; r < e.rows.size(); ++r)
    e.rows[r][0] = r3(span - 0.5 * static_cast<double>(e.rows.size() - 1 - r));
  e.origin_level = d.sea;
  e.zero_angle_level = r3((d.sea + d.toe) / 2.0);
  e.embed_length = r3(d.sea - d.toe);
  CaseResult c;
  c.max_moment = std::fabs(t.rows[max].moment);
  c.text = layered_pressure_text("主働側", a) + layered_pressure_text("受働側", b) +
           embedment_result_text(EmbedmentResult{}) + sik_other_forces("その他外力", forces) +
           deflection_text(e) + moment_table_text("曲げモーメント", t) +
           layered_pressure_text("モーメント図の荷重", loads);
  return c;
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

void write_neire_job(std::mt19937& rng) {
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
  d.levels.push_back(d.toe);
  std::sort(d.levels.rbegin(), d.levels.rend());
  d.levels.erase(std::unique(d.levels.begin(), d.levels.end()), d.levels.end());

  const int cases = draw_int(rng, 1, 2);
  NeireSikHeader h = sample_header(cases, 2);
  h.sea_bottom_level = d.sea;
  h.platform_bottom_level = d.platform;
  h.support_level = d.platform;
  h.label_level = r3(d.sea - 10.0);
  h.corrosion_protection = 1;  // none
  h.protection_rate = 0.0;
  h.protection_years = 0;
  std::string text = neire_header_text(h);
  std::array<double, 2> moments{};
  for (int c = 0; c < cases; ++c) {
    const CaseResult r = write_case(d, c == 0 ? 1.0 : drawn(rng, 1.2, 1.6, 2), c == 0 ? 10.0 : 5.0);
    moments[static_cast<std::size_t>(c)] = r.max_moment;
    text += r.text;
  }
  if (cases == 1) moments[1] = moments[0];
  const CorrodedPile sec = draw_corroded_section(rng);
  SheetPileStress s = sample_stress();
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
  s.max_moment = {moments[0], moments[1]};
  for (std::size_t c = 0; c < 2; ++c)
    s.sigma[c] = std::round(moments[c] * 10000.0 / s.z_after) / 10.0;
  s.embed_length = {r3(d.sea - d.toe), r3(d.sea - d.toe)};
  text += sheet_pile_stress_text(s) + rowe_text(RoweCorrection{});
  write_cal_data_inf_file();
  write_job_file("PRT_NO.TMP", "3\n1\n");
  write_job_file("T_PROGSW.DAT", "$ mode\nSTD\n3.0\n1.5\n");
  write_job_file("NEIRE.SIK", text);
}

}  // namespace

Family neire_family() {
  return {.name = "neire",
          .write_job = write_neire_job,
          .programs = {"neire_report"},
          .accepted_stops = {},
          .sample = 50};
}
