// Earth-pressure jobs: the relieving-platform DOATSU.CAL of the tests with its levels, layers,
// loads and platform drawn at random within what an engineer designs. Levels that lie close
// together are what crowds the diagram's labels, so many are drawn near each other on purpose.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

#include "doatsu_test_cal.h"
#include "families.h"
#include "family_random.h"
#include "job_dir.h"

namespace {

// The thinnest layer an engineer models (m).
constexpr double kThinnest = 0.3;

// Levels are given to the centimetre.
double cm(double v) {
  return std::round(v * 100.0) / 100.0;
}

// Within 0.3 m of `level`, above or below it, but not on it.
double close_to(std::mt19937& rng, double level) {
  const double off = draw_real(rng, 0.02, 0.3);
  return cm(chance(rng, 0.5) ? level + off : level - off);
}

struct Levels {
  double crown = 0.0;
  double tie = 0.0;
  double slab_bottom = 0.0;
  double lwl = 0.0;
  double rwl = 0.0;
  double sea_bottom = 0.0;
  double calc_bottom = 0.0;
  double kh = 0.0;
};

// The structure's levels; the residual water level is placed later, near a layer boundary for
// some jobs.
Levels structure_levels(std::mt19937& rng) {
  Levels v;
  v.lwl = chance(rng, 0.6) ? 0.0 : cm(draw_real(rng, -0.5, 0.5));
  v.crown = cm(v.lwl + draw_real(rng, 2.0, 4.5));
  v.slab_bottom =
      chance(rng, 0.3) ? close_to(rng, v.lwl) : cm(draw_real(rng, v.lwl - 0.5, v.crown - 1.5));
  v.tie = cm(draw_real(rng, v.slab_bottom + 0.3, v.crown - 0.5));
  v.sea_bottom = cm(draw_real(rng, -15.0, -5.0));
  v.kh = std::round(draw_real(rng, 0.05, 0.25) * 100.0) / 100.0;
  return v;
}

// Sand strong enough for the site's seismic coefficient: its friction angle lies 5 degrees above
// the seismic composite angle under water, as an engineer's soil for such a site does.
TestLayer sand(double top, double kh, std::mt19937& rng) {
  const double wet = std::round(draw_real(rng, 17.0, 20.0));
  const double sat = wet + 2.0;
  const double theta = std::atan(kh * sat / (sat - 10.0)) * 180.0 / std::numbers::pi;
  return TestLayer{.top = top,
                   .gamma_wet = wet,
                   .gamma_sub = wet - 8.0,
                   .gamma_sat = sat,
                   .phi_deg = std::round(draw_real(rng, std::max(28.0, theta + 5.0), 40.0))};
}

// Clay whose cohesion grows from c_ref_level down; every clay layer lies below that level.
TestLayer clay(double top, std::mt19937& rng) {
  TestLayer l = soft_clay(top);
  l.c0 = std::round(draw_real(rng, 15.0, 60.0));
  l.c_grad = std::round(draw_real(rng, 0.0, 3.0) * 10.0) / 10.0;
  return l;
}

// The boundaries below the ground, from the top down: some thin layers (0.3 - 1 m), some
// boundaries near the sea bottom, the slab bottom or the front water level.
std::vector<double> land_boundaries(std::mt19937& rng, const Levels& v, int count) {
  std::vector<double> tops;
  const double deepest = v.sea_bottom - 8.0;
  for (int tries = 0; static_cast<int>(tops.size()) < count && tries < 50; ++tries) {
    double t = 0.0;
    const int how = draw_int(rng, 0, 5);
    if (how == 0) {
      t = close_to(rng, v.sea_bottom);
    } else if (how == 1) {
      t = close_to(rng, chance(rng, 0.5) ? v.slab_bottom : v.lwl);
    } else if (how == 2 && !tops.empty()) {
      const double other = tops[static_cast<std::size_t>(draw_int(rng, 0, int(tops.size()) - 1))];
      t = cm(other - draw_real(rng, 0.3, 1.0));  // a thin layer
    } else {
      t = cm(draw_real(rng, deepest, v.slab_bottom - 0.3));
    }
    // Each boundary lies below the crown; no layer is thinner than 0.3 m.
    if (t >= v.crown - 0.5 || t < deepest) continue;
    if (std::any_of(tops.begin(), tops.end(),
                    [&](double o) { return std::fabs(o - t) < kThinnest; }))
      continue;
    tops.push_back(t);
  }
  std::sort(tops.rbegin(), tops.rend());
  return tops;
}

// The residual water level: a little above the front water level, or near a layer boundary or
// the slab bottom; never below the front water level nor above the crown.
double residual_water(std::mt19937& rng, const Levels& v, const std::vector<double>& tops) {
  double r = 0.0;
  const int how = draw_int(rng, 0, 3);
  if (how == 0) {
    r = close_to(rng, v.lwl);
  } else if (how == 1) {
    r = close_to(rng, v.slab_bottom);
  } else if (how == 2 && !tops.empty()) {
    r = close_to(rng, tops.front());
  } else {
    r = cm(v.lwl + draw_real(rng, 0.0, 1.0));
  }
  return std::clamp(r, v.lwl, v.crown - 0.5);
}

void add_land_layers(std::mt19937& rng, const Levels& v, const std::vector<double>& tops,
                     TestCal& cal, double& c_ref) {
  cal.land = {sand(v.crown, v.kh, rng)};
  c_ref = v.sea_bottom;
  bool any_clay = false;
  for (double t : tops) {
    // Clay lies below the fill, from about the front water level down.
    const bool is_clay = t < v.lwl && chance(rng, 0.4);
    if (is_clay && !any_clay) c_ref = t;
    any_clay = any_clay || is_clay;
    cal.land.push_back(is_clay ? clay(t, rng) : sand(t, v.kh, rng));
  }
}

// The seaside: the sea bottom, then some of the land boundaries below it (the same strata) or a
// boundary of its own; the soil of the land layer at each top.
void add_sea_layers(std::mt19937& rng, const Levels& v, TestCal& cal) {
  const auto land_at = [&](double level) {
    TestLayer l = cal.land.front();
    for (const TestLayer& s : cal.land)
      if (s.top >= level - 0.001) l = s;
    l.top = level;
    return l;
  };
  cal.sea = {chance(rng, 0.5) ? land_at(v.sea_bottom) : sand(v.sea_bottom, v.kh, rng)};
  for (const TestLayer& l : cal.land) {
    if (l.top < v.sea_bottom - kThinnest && chance(rng, 0.6)) cal.sea.push_back(land_at(l.top));
  }
  if (chance(rng, 0.3)) {
    const double t = cm(draw_real(rng, v.sea_bottom - 6.0, v.sea_bottom - 0.3));
    if (std::none_of(cal.sea.begin(), cal.sea.end(),
                     [&](const TestLayer& l) { return std::fabs(l.top - t) < kThinnest; })) {
      cal.sea.push_back(sand(t, v.kh, rng));
      std::sort(cal.sea.begin() + 1, cal.sea.end(),
                [](const TestLayer& a, const TestLayer& b) { return a.top > b.top; });
    }
  }
}

void write_doatsu_job(std::mt19937& rng) {
  TestCal cal = relieving_platform_cal();
  Levels v = structure_levels(rng);
  const std::vector<double> tops = land_boundaries(rng, v, draw_int(rng, 1, 5));
  v.rwl = residual_water(rng, v, tops);
  double c_ref = 0.0;
  add_land_layers(rng, v, tops, cal, c_ref);
  add_sea_layers(rng, v, cal);
  // The calculation ends some metres below the deepest boundary and well below the sea bottom.
  const double deepest = std::min(cal.land.back().top, cal.sea.back().top);
  v.calc_bottom =
      cm(std::min(deepest - draw_real(rng, 2.0, 8.0), v.sea_bottom - draw_real(rng, 8.0, 20.0)));

  const double b = cm(draw_real(rng, 0.5, 1.5));
  const double width = cm(draw_real(rng, 3.0, 12.0));
  const double surcharge = std::round(draw_real(rng, 5.0, 30.0));
  const std::pair<int, std::string> items[] = {
      {2, std::to_string(draw_int(rng, 0, 1))},
      {3, "6"},
      {4, "3"},
      {7, "1"},
      {8, "1"},
      {9, "1"},
      {11, "1"},
      {14, "1"},
      {16, fixed(v.lwl, 2)},
      {17, fixed(v.rwl, 2)},
      {18, fixed(v.crown, 2)},
      {19, fixed(v.crown, 2)},
      {20, fixed(v.tie, 2)},
      {21, fixed(v.slab_bottom, 2)},
      {22, fixed(b + width, 2)},
      {23, fixed(b, 2)},
      {24, fixed(v.sea_bottom, 2)},
      {25, fixed(c_ref, 2)},
      {26, fixed(v.calc_bottom, 2)},
      {31, fixed(surcharge, 1)},
      {32, fixed(std::round(surcharge / 2.0), 1)},
      {33, chance(rng, 0.8) ? "2" : "3"},
      {34, fixed(v.kh, 2)},
      {37, "1"},
  };
  for (const auto& [n, value] : items) cal.items[n] = value;
  for (auto& list : cal.forces) {
    list.clear();
    if (chance(rng, 0.5))
      list.push_back({"牽引力 (kN/m)", std::round(draw_real(rng, 5.0, 20.0)), v.crown});
  }
  write_cal_data_inf_file();
  write_job_file("DOATSU.CAL", cal.text());
}

}  // namespace

Family doatsu_family() {
  return {.name = "doatsu",
          .write_job = write_doatsu_job,
          .programs = {"doatsu_calc", "doatsu_report"},
          // No depth where the passive pressure reaches the active one, and a plane from the
          // platform's rear that meets the wall below the calculation bottom.
          .accepted_stops = {utf8("仮想海底面が検出できませんでした"), utf8("崩壊面が計算下端")},
          .sample = 100,
          .open_jobs = {}};
}
