/*
 * Compares the written blocks with their full expected text, so a changed digit, heading or line
 * order fails. small_case runs the real diagram and resultant steps on a tiny profile, and gairyok
 * writes that pass to a file and reads it back. The files have relative names, so each test first
 * sets up a TempJobDir.
 */
#include "exchange_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "state.h"
#include "tests/job_dir.h"

namespace {

// One sand segment 0 .. -4 above a virtual sea bottom at -4 (active 10 -> 20 plus water 0 -> 2),
// passive 0 -> 30 below it to -6.
PassPressures small_case() {
  PassPressures p;
  // The first row sums to 10 + 0 + 0 = 10 at its top and 20 + 2 + 0 = 22 at its bottom, the totals
  // seen in the expected text.
  p.lists.active_list = {{0, 10, 20, 0, 2, 0, 0}, {-4, 20, 24, 2, 2, 0, 0}, {-6, 0, 0, 0, 0, 0, 0}};
  p.lists.passive_list = {{-4, 0, 30}, {-6, 0, 0}};
  p.lists.sb_index = 1;
  p.candidates = {{-4, 22, 0}};
  // The order matters: the net diagram is formed after the totals, and the resultants need both
  // the net diagram and the level in vsb[1]. Just case 1 is filled, so the block must be written
  // with c = 1.
  total_diagrams(p.lists, p.candidates, p.diagrams);
  net_diagram(false, p.lists.sb_index, p.diagrams);
  p.vsb[1] = apply_virtual_sea_bottom(p.lists, p.candidates[0]);
  p.other_forces[1].forces = {{1.0, 0, 5.0, 0, "係船柱牽引力"}};
  external_force_moments(-4.0, p.other_forces[1], p.resultants[1]);
  net_resultants(p.diagrams.net_diagram, p.vsb[1].vsb_level, -4.0, p.resultants[1]);
  return p;
}

std::string gairyok(int calc_mode) {
  const PassPressures p = small_case();
  {
    TextWriter out;
    out.create_or_fatal("GAIRYOK.DAT");
    write_gairyok_block(out, 1, calc_mode, p);
    // Closed before reading, so that the whole text is in the file.
    out.close();
  }
  return read_job_file("GAIRYOK.DAT");
}

// Shared by both forms, as this part does not depend on calc_mode. The force arm is -4 - 1 = -5.
const char kHead[] =
    "$ ************\n$ *  地震時  *\n$ ************\n"
    "$ その他外力\n1\n1.000000 -5.000000 5.000000 -25.000000\n係船柱牽引力\n"
    "$ フリーアースサポート法根入れ計算用[主働側]\n2\n"
    "0.000000 -4.000000 10.000000 22.000000 0.0 0.0\n"
    "-4.000000 -6.000000 22.000000 26.000000 0.0 0.0\n"
    "$ フリーアースサポート法根入れ計算用[受働側]\n1\n"
    "-4.000000 -6.000000 0.000000 30.000000 0.0 0.0\n";

// The triangle forces are 10 x 4 / 2 = 20 and 22 x 4 / 2 = 44. Arms are rounded to 3 places before
// use, so 20 x -2.667 gives -53.340 exactly. The totals add the outside force: 64 + 5 = 69 and
// -111.992 - 25 = -136.992.
TEST(Gairyok, GroundReactionForm) {
  TempJobDir dir;
  // Net 10 -> 22 over 4 m, moments about -4: triangles of 20 kN/m with centroid at -1.333
  // (arm -2.667) and 44 kN/m at -2.667 (arm -1.333); the force 5 kN/m at 1.0 adds -25.
  EXPECT_EQ(gairyok(6),
            std::string(kHead) +
                "$ 地盤反力計算用[主働側]\n2\n"
                "0.000000 -4.000000 10.000000 22.000000 0.0 0.0\n"
                "-4.000000 -6.000000 22.000000 26.000000 0.0 0.0\n"
                "$ 地盤反力計算用[受働側]\n1\n"
                "-4.000000 -6.000000 0.000000 30.000000 0.0 0.0\n"
                "$ 地盤反力計算用曲げモーメントデータ\n1\n"
                "0.000000 -4.000000 10.000000 22.000000\n"
                "2 20.000000 44.000000 -2.667000 -1.333000 -53.340000 -58.652000\n"
                "64.000000 69.000000 -111.992000 -136.992000\n"
                "$ 仮想海底面データ\n"
                "1 -4.000000 -4.000000 22.000000 22.000000 0.000000 0.000000 -4.000000\n");
}

// Mode 1 stands here for the modes other than 6, which share this form.
TEST(Gairyok, DeflectionCurveForm) {
  TempJobDir dir;
  EXPECT_EQ(gairyok(1), std::string(kHead) +
                            "$ たわみ曲線法荷重強度データ\n3\n999.9 0.000000 0.0 0.0\n"
                            "0.000000 -4.000000 10.000000 22.000000\n"
                            "-4.000000 -6.000000 22.000000 0.000000\n");
}

}  // namespace

namespace {

// Row 0 lies above the slab row and is left out; row 3 supplies the level -20. Row 2 has an angle
// missing at its top only, which shows that the default is chosen for each end separately: 40
// above, 45 below.
TEST(Tnzita, RowsFromTheSlabBottomWithTheClayDefaultForMissingAngles) {
  TempJobDir dir;
  auto state = std::make_unique<DoatsuState>();
  state->current_case = 1;
  state->cal.clay_angle_seismic_deg = 40.0;
  state->active_count = 4;
  state->idx.row_slab = 1;
  const double tops[] = {3.0, 0.5, -4.0, -20.0};
  for (int i = 0; i < 4; ++i) state->active_rows[i].top = tops[i];
  state->active_rows[1].angle_top_rad = state->active_rows[1].angle_bottom_rad = M_PI / 3;
  state->active_rows[2].angle_top_rad = -1.0;  // cohesive row without a collapse angle
  state->active_rows[2].angle_bottom_rad = M_PI / 4;
  {
    TextWriter out;
    out.create_or_fatal("TNZITA.DAT");
    write_tnzita_block(out, *state);
    out.close();
  }
  EXPECT_EQ(
      read_job_file("TNZITA.DAT"),
      "2\n0.500000 -4.000000 60.000000 60.000000\n-4.000000 -20.000000 40.000000 45.000000\n");
}

}  // namespace
