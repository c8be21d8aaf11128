// Platform-stability jobs: a coping wall on a relieving-platform slab with fill behind it, its
// levels, water levels, soil layers, surcharges, forces and kh drawn within what an engineer
// designs. Levels are drawn near each other on purpose: the water levels beside each other, beside
// the slab's levels and the layer boundaries, and thin layers.
#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "families.h"
#include "family_random.h"
#include "gogan_test_cal.h"
#include "job_dir.h"

// Named: the families share one unity source in the build. Where a line draws several values,
// each is drawn in a statement of its own: the order in which a call's arguments are evaluated is
// not fixed, and a job must be the same whatever the compiler.
namespace gogan_jobs {

// A level at the files' precision (centimetres).
double cm(double level) {
  return std::round(level * 100.0) / 100.0;
}

// A level near `to`: mostly within 0.3 m of it, now and then on it.
double near(std::mt19937& rng, double to) {
  if (chance(rng, 0.1)) return to;
  return cm(to + draw_real(rng, -0.3, 0.3));
}

struct Levels {
  double ground = 0.0;  // ground top, the coping's top
  double slab_top = 0.0;
  double slab_bottom = 0.0;
  double hwl = 0.0;
  double lwl = 0.0;
  double rwl = 0.0;
  double sea_bottom = 0.0;
  double bottom = 0.0;  // of the last layer
};

Levels draw_levels(std::mt19937& rng) {
  Levels l;
  l.lwl = cm(draw_real(rng, -0.3, 0.3));
  l.hwl = cm(l.lwl + draw_real(rng, 0.5, 2.5));
  // R.W.L. between the tides, often close to one of them.
  l.rwl = chance(rng, 0.5) ? near(rng, chance(rng, 0.5) ? l.hwl : l.lwl)
                           : cm(draw_real(rng, l.lwl, l.hwl));
  l.rwl = std::clamp(l.rwl, l.lwl, l.hwl);
  // The slab bottom about the tides, often close to a water level.
  l.slab_bottom = chance(rng, 0.5) ? near(rng, chance(rng, 0.5) ? l.rwl : l.hwl)
                                   : cm(draw_real(rng, l.lwl - 0.5, l.hwl + 1.0));
  l.slab_top = cm(l.slab_bottom + draw_real(rng, 0.8, 2.0));
  const double coping = draw_real(rng, 0.5, 2.0);
  const double freeboard = draw_real(rng, 0.5, 1.5);
  l.ground = cm(std::max(l.slab_top + coping, l.hwl + freeboard));
  l.sea_bottom = cm(draw_real(rng, -15.0, -5.0));
  l.bottom = cm(draw_real(rng, -30.0, -22.0));
  return l;
}

std::string soil_line(std::mt19937& rng, double top, bool fill) {
  if (!fill && chance(rng, 0.35)) {
    const double c0 = draw_real(rng, 20.0, 60.0);
    const double c1 = draw_real(rng, 0.0, 3.0);
    return format("%.2f 16.0 16.0 6.0 2 0.0 %.1f %.2f", top, c0, c1);
  }
  const double gamma_sat = std::round(draw_real(rng, 19.0, 21.0) * 10.0) / 10.0;
  return format("%.2f %.1f %.1f %.1f 1 %.1f 0.0 0.00", top, gamma_sat, gamma_sat - 2.0,
                gamma_sat - 10.0, std::round(draw_real(rng, 28.0, 40.0) * 10.0) / 10.0);
}

// The layer tops below the ground: some near the water levels and the slab's levels, some deeper,
// none thinner than 0.2 m.
std::vector<double> layer_tops(std::mt19937& rng, const Levels& l) {
  const std::vector<double> levels{l.hwl, l.lwl, l.rwl, l.slab_bottom, l.slab_top, l.sea_bottom};
  std::vector<double> tops{l.ground};
  const int more = draw_int(rng, 1, 5);
  for (int k = 0; k < more; ++k) {
    const double top = chance(rng, 0.6)
                           ? near(rng, levels[static_cast<std::size_t>(draw_int(rng, 0, 5))])
                           : cm(draw_real(rng, l.sea_bottom - 8.0, l.ground - 0.3));
    if (top > l.ground - 0.2 || top < l.bottom + 2.0) continue;
    if (std::any_of(tops.begin(), tops.end(), [top](double t) { return std::fabs(t - top) < 0.2; }))
      continue;
    tops.push_back(top);
  }
  std::sort(tops.begin(), tops.end(), std::greater<>());
  return tops;
}

TestGoganCal gogan_cal(std::mt19937& rng, const Levels& l) {
  TestGoganCal cal = relieving_platform_gogan_cal();
  const double width = cm(draw_real(rng, 4.0, 12.0));
  const double coping = cm(draw_real(rng, 1.0, std::min(3.0, width - 1.5)));
  const double kh = cm(draw_real(rng, 0.05, 0.25));
  const int method = std::discrete_distribution<int>({1, 2, 5, 2})(rng);
  const double surcharge = std::round(draw_real(rng, 5.0, 30.0));
  const std::vector<double> tops = layer_tops(rng, l);
  const double z_ref = tops.size() > 1 ? tops[1] : l.ground;
  const int cases = chance(rng, 0.9) ? 2 : 1;
  const int seismic_clay = draw_int(rng, 1, 3);
  cal.header[1] = format("%d 0 2 1 0 %d 0 %d", cases, seismic_clay, draw_int(rng, 0, 2));
  cal.header[2] = format("%.2f", cm(draw_real(rng, 1.5, 3.0)));
  cal.header[3] = format("10.1 %.2f %.2f %.2f", l.hwl, l.lwl, l.rwl);
  cal.header[4] = format("0.0 %.2f %.2f %.2f %.2f", l.slab_bottom, l.ground, l.sea_bottom, z_ref);
  cal.header[5] =
      format("%.2f %.1f %.1f", chance(rng, 0.7) ? coping : 0.0, surcharge, surcharge / 2.0);
  cal.header[6] = format("0.0 0.0 0.0 %.2f", kh);
  // Under a platform whose bottom lies below R.W.L. the passive soil's water depth of the 二建
  // formula counts from the platform bottom: the water above it bears on the slab, not on the soil.
  cal.header[7] = format("%d %.2f 0 0 %d 0 %d 45.0 45.0", method, cm(2.0 * kh),
                         l.rwl > l.slab_bottom ? 1 : 0, draw_int(rng, 1, 2));
  cal.header[8] = method == 3 ? "1 0 0" : "0 0 0";
  for (int c = 0; c < 2; ++c) {
    cal.forces[static_cast<std::size_t>(c)].clear();
    const double pull = std::round(draw_real(rng, 5.0, 20.0));
    if (chance(rng, 0.8)) {
      cal.forces[static_cast<std::size_t>(c)].push_back(
          {"牽引力", format("0.0 %.2f %.1f %.2f 2", cm(draw_real(rng, 0.3, coping - 0.3)),
                            c == 0 ? pull : pull / 2.0, l.ground)});
    }
  }
  cal.points = {format("0.00 %.2f", l.ground),
                format("%.2f %.2f", coping, l.ground),
                format("%.2f %.2f", coping, l.slab_top),
                format("0.00 %.2f", l.slab_top),
                format("%.2f %.2f", width, l.ground),
                format("%.2f %.2f", width, l.slab_top),
                format("%.2f %.2f", width, l.slab_bottom),
                format("0.00 %.2f", l.slab_bottom)};
  const auto label = [](double x0, double x1, double l0, double l1) {
    return format("%.2f %.2f 4", (x0 + x1) / 2.0, (l0 + l1) / 2.0);
  };
  cal.blocks = {{"胸壁 24.0 13.9 24.0 " + label(0.0, coping, l.slab_top, l.ground), "4 1 2 3"},
                {"棚版 24.0 13.9 24.0 " + label(0.0, width, l.slab_bottom, l.slab_top), "8 4 6 7"},
                {"裏埋土 18.0 9.9 20.0 " + label(coping, width, l.slab_top, l.ground), "3 2 5 6"}};
  cal.check_points = {{"4 1", "胸壁", "2", "2 3", "0.5"}, {"8 0", "", "3", "5 6 7", "0.6"}};
  if (chance(rng, 0.2)) cal.check_points.erase(cal.check_points.begin());
  cal.layers.clear();
  for (std::size_t k = 0; k < tops.size(); ++k)
    cal.layers.push_back(soil_line(rng, tops[k], tops[k] > l.slab_bottom));
  cal.bottom = format("%.2f", l.bottom);
  return cal;
}

void write_gogan_job(std::mt19937& rng) {
  const Levels l = draw_levels(rng);
  write_cal_data_inf_file();
  write_job_file("T_PROGSW.DAT", "STD\n3.0\n1.5\n");
  write_job_file("PRT_NO.DAT", "4\n");
  write_job_file("GOGAN.CAL", gogan_cal(rng, l).text());
  const double tie = std::round(draw_real(rng, 50.0, 200.0));
  write_yit_han_dat(tie, std::round(tie * draw_real(rng, 1.5, 2.5)));
}

}  // namespace gogan_jobs

Family gogan_family() {
  return {.name = "gogan",
          .write_job = gogan_jobs::write_gogan_job,
          .programs = {"gogan_calc", "gogan_report"},
          // θ above φ in a submerged sandy layer (a high kh on a loose sand).
          .accepted_stops = {utf8("土圧係数の式の適用範囲外です")},
          .sample = 60,
          // The summary figure still meets faults there: the residual water's triangle number
          // struck by a line (1, 25, 43, 54); the intensity texts of three or more boundaries
          // within a text's height, their ticks beside the diagram's lines or across them (9, 13,
          // 16, 20, 26, 59); a check-point text nearer the next level (14); a thin layer's number
          // nearer the point another's leader reaches (30).
          .open_jobs = {1, 9, 13, 14, 16, 20, 25, 26, 30, 43, 54, 59}};
}
