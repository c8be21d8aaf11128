// Design-condition jobs: the CAL_FILE.DAT of the tests with the quay's levels, layers, water
// levels, platform, surcharge and piles drawn within what an engineer designs. sekkei_report reads
// CAL_FILE.DAT alone, so the job holds that design and nothing that could state it otherwise.
#include <algorithm>
#include <vector>

#include "families.h"
#include "family_random.h"
#include "formats/cal_file_fixture.h"
#include "job_dir.h"

namespace {

struct Layer {
  double top = 0.0;
  bool clay = false;
};

// Tops from `top` down, each above `floor`: some layers thin, some thick.
std::vector<Layer> layers_from(std::mt19937& rng, double top, double floor, int count) {
  std::vector<Layer> layers{{top, chance(rng, 0.25)}};
  for (int i = 1; i < count; ++i) {
    const double thickness = chance(rng, 0.35) ? drawn(rng, 0.3, 1.0, 2) : drawn(rng, 1.0, 8.0, 2);
    top = layers.back().top - thickness;
    if (top < floor + 0.5) break;
    layers.push_back({top, chance(rng, 0.25)});
  }
  return layers;
}

// R48-R50 (land) or R51-R53 (sea): the count, then per layer its two records.
std::string layer_records(std::mt19937& rng, const std::vector<Layer>& layers) {
  std::string text = std::to_string(layers.size()) + "\n";
  for (const Layer& l : layers) {
    const double gamma = drawn(rng, 16.0, 19.0, 1);
    const double saturated = drawn(rng, std::max(gamma, 18.0), 21.0, 1);
    if (l.clay) {
      text += fixed(l.top, 2) + "," + fixed(gamma, 1) + "," + fixed(saturated, 1) + ",0,0.0," +
              fixed(drawn(rng, 10.0, 60.0, 1), 1) + "," + fixed(drawn(rng, 0.0, 5.0, 1), 1) + "\n";
      text += "2,6," + fixed(drawn(rng, 0.0, 8.0, 1), 1) + ",0.0,0.0\n";
    } else {
      text += fixed(l.top, 2) + "," + fixed(gamma, 1) + "," + fixed(saturated, 1) + ",0," +
              fixed(drawn(rng, 25.0, 40.0, 1), 1) + ",0.0,0.0\n";
      text += "1,3," + fixed(drawn(rng, 5.0, 40.0, 1), 1) + ",0.0,0.0\n";
    }
  }
  return text;
}

void write_sekkei_job(std::mt19937& rng) {
  std::string cal = kCalFileFixture;
  const auto set = [&](const char* tag, const std::string& content) {
    cal = with_record(cal, tag, content);
  };
  const int cases = draw_int(rng, 1, 2);
  const double ground = drawn(rng, 2.0, 4.5, 2);
  const double slab = drawn(rng, ground - 3.0, ground - 1.0, 2);
  const double sea_bottom = drawn(rng, -15.0, -5.0, 2);
  const double lower = drawn(rng, sea_bottom - 20.0, sea_bottom - 8.0, 2);
  const double slope = chance(rng, 0.7) ? 0.0 : drawn(rng, 2.0, 20.0, 1);
  const double hwl = drawn(rng, 0.5, std::min(2.5, ground - 0.3), 2);
  const std::vector<Layer> land = layers_from(rng, ground, lower, draw_int(rng, 1, 5));
  const std::vector<Layer> sea = layers_from(rng, sea_bottom, lower, draw_int(rng, 1, 3));
  // The residual water level lies between L.W.L. and H.W.L., at times close to L.W.L., to a
  // layer boundary or to the slab bottom.
  double rwl = drawn(rng, 0.0, hwl, 2);
  const double near = drawn(rng, -0.3, 0.3, 2);
  switch (draw_int(rng, 0, 3)) {
    case 0:
      rwl = std::max(0.0, near);
      break;
    case 1:
      rwl = land[static_cast<std::size_t>(draw_int(rng, 0, int(land.size()) - 1))].top + near;
      break;
    case 2:
      rwl = slab + near;
      break;
    default:
      break;
  }
  rwl = std::clamp(rwl, 0.0, hwl);
  const double wall = drawn(rng, 0.5, 1.5, 2);
  // φ800 piles 2.0 to 3.0 m apart (2.5 diameters or more) behind the wall, battered to ±15°.
  const int piles = draw_int(rng, 2, 4);
  double x = drawn(rng, wall + 0.5, wall + 2.0, 2);
  std::string pile_lines;
  for (int i = 0; i < piles; ++i) {
    const double step = i == 0 ? x : drawn(rng, 2.0, 3.0, 2);
    if (i > 0) x += step;
    const double batter = chance(rng, 0.5) ? 0.0 : drawn(rng, -15.0, 15.0, 1);
    pile_lines += fixed(step, 2) + ",25.0,800.0,12.0,0.0,12.0," + fixed(batter, 1) + "\n";
  }
  cal = with_records(cal, "R37", "R38", std::to_string(piles) + "\n" + pile_lines);
  // The platform reaches past its last pile.
  const double width = std::max(drawn(rng, 5.0, 15.0, 2), x + drawn(rng, 0.5, 2.0, 2));
  const double surcharge = chance(rng, 0.1) ? 0.0 : drawn(rng, 5.0, 30.0, 1);

  set("R3", "1," + std::to_string(cases));
  set("R4", fixed(ground, 2) + "," + fixed(ground, 2) + ",0.0," + fixed(ground, 2) + "," +
                fixed(slab, 2) + "," + fixed(width, 2));
  set("R5", fixed(sea_bottom, 2) + "," + fixed(slope, 1) + ",0.0," + fixed(lower, 2));
  set("R6", "10.1," + fixed(hwl, 2) + ",0.00," + fixed(rwl, 2) + ",1");
  set("R8", fixed(drawn(rng, 0.0, width, 2), 2) + ",0.0,0.0,0.0,0.0");
  set("R9", fixed(surcharge, 1) + ",0.0,0.0,0.0,0.0");
  set("R10", fixed(surcharge / 2.0, 1) + ",0.0,0.0,0.0,0.0");
  set("R15", "\"牽引力\",0.0,0.0,10.0," + fixed(ground, 2));
  set("R16", "\"牽引力\",0.0,0.0,5.0," + fixed(ground, 2));
  set("R17", "1,1,1,0,2," + fixed(wall, 2));
  cal = with_records(cal, "R48", "R50", layer_records(rng, land));
  cal = with_records(cal, "R51", "R53", layer_records(rng, sea));
  // The outline keeps the fixture's point ids, so that its blocks and check points still hold.
  cal = with_records(cal, "R55", "R55",
                     "1,0.00," + fixed(ground, 2) + "\n2," + fixed(width, 2) + "," +
                         fixed(ground, 2) + "\n3," + fixed(width, 2) + "," + fixed(slab, 2) +
                         "\n7,0.00," + fixed(slab, 2) + "\n5," + fixed(width / 2.0, 2) + "," +
                         fixed(slab, 2) + "\n");
  cal = with_records(cal, "R44", "R47", lines(piles, [](int) {
                       return std::string(
                           "2.0,1.0\n40.0,35.0,40.0,0.0,0.0\n40.0,0.0,0.0,0.0,0.0\n"
                           "0.0,0.0,0.0,0.0,0.0");
                     }));
  cal = with_records(cal, "R72", "R72", lines(piles, [](int) { return "1,2,0.10,0.30,0.30"; }));
  cal = with_records(cal, "R77", "R77", lines(piles, [](int) { return "1.5,1.5"; }));
  write_cal_data_inf_file();
  write_job_file("T_PROGSW.DAT", "$ mode\nSTD\n3.0\n1.5\n");
  write_cal_file(cal);
}

}  // namespace

Family sekkei_family() {
  return {.name = "sekkei",
          .write_job = write_sekkei_job,
          .programs = {"sekkei_report"},
          .accepted_stops = {},
          .sample = 60,
          // A layer's names with no place on its side of the wall clear of the lines and the other
          // texts that keeps them nearer their layer than the next layer or the surcharge: a layer
          // beside a platform that reaches to within a text's width of the drawing's right edge
          // (2, 3, 6, 8, 9, 11, 13, 15, 21, 22, 29, 30, 31, 36, 43, 44, 45, 47, 48, 57); a layer
          // too thin for its texts one above the other whose room for them side by side the piles
          // or the sloping sea bottom take (4, 7, 10, 12, 26, 34, 39, 40, 46, 54, 56).
          .open_jobs = {2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 15, 21, 22, 26, 29,
                        30, 31, 34, 36, 39, 40, 43, 44, 45, 46, 47, 48, 54, 56, 57}};
}
