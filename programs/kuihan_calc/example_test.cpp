// The example job's KUIHAN.CAL against the design sheet and the other inputs, and a run of it on
// hand-written loads and collapse lines in the formats gogan_calc and hikae_calc write.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "common/textfile.h"
#include "example_pile_inputs.h"
#include "kuihan_calc.h"
#include "stress.h"
#include "tests/example_run.h"
#include "tests/job_dir.h"

namespace {

// The data lines of a job file, tokens joined by one blank.
std::vector<std::string> data_lines(const std::string& name) {
  std::vector<std::string> out;
  for (const std::string& line : lines_of(read_job_file(name))) {
    if (line.empty() || line[0] == '$') continue;
    std::istringstream in(line);
    std::string joined;
    for (std::string w; in >> w;) joined += (joined.empty() ? "" : " ") + w;
    out.push_back(joined);
  }
  return out;
}

TEST(ExampleKuihanCal, AgreesWithTheDesignSheetAndTheOtherInputs) {
  TempJobDir dir;
  example_inputs();
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);  // every tip stands in its bearing layer, or this ends the run
  const KuihanCal& cal = state.cal;
  // Design sheet: pile head at the slab bottom +0.50, cohesion given at -4.00, both cases,
  // finite piles driven into the dense sand, allowable-stress joints, σck 24, 1.5 mm corrosion.
  EXPECT_DOUBLE_EQ(cal.reference_level, 0.50);
  EXPECT_DOUBLE_EQ(cal.c_ref_depth, 4.50);
  EXPECT_EQ(cal.case_count, 2);
  EXPECT_EQ(cal.pile_method, 1);
  EXPECT_EQ(cal.driving_method, 1);
  EXPECT_EQ(cal.joint_method, 1);
  EXPECT_DOUBLE_EQ(cal.joint_real, 24.0);
  EXPECT_DOUBLE_EQ(cal.corrosion, 1.5);
  EXPECT_DOUBLE_EQ(cal.bearing_real, 10.1);  // γw
  ASSERT_EQ(state.table.count(), 3);
  bool battered = false;
  for (int i = 0; i < 3; ++i) {
    const PileRow& p = state.table.piles[i];
    battered = battered || p.batter != 0.0;
    EXPECT_GT(p.t, p.t2) << "pile " << i + 1;  // the upper section is the thicker
    const PileSoil& soil = state.soil[i];
    ASSERT_EQ(soil.column.count(), 3);
    EXPECT_EQ(soil.negative_friction, 1);  // the landside clay
    EXPECT_EQ(soil.bearing_layer, 2);
    EXPECT_DOUBLE_EQ(soil.bearing_top, 12.5);    // -12.00
    EXPECT_DOUBLE_EQ(soil.column.bottom, 25.5);  // -25.00
    // The clay's N from its cohesion at mid-depth -8.00: 80 · 0.001 · 2 · (30 + 2 · 4).
    EXPECT_DOUBLE_EQ(soil.column.layers[1].n_value, 6.08);
  }
  EXPECT_TRUE(battered);
  // Pile 3's toe lies landward: +10.0 as in CAL_FILE.DAT, held with the opposite sign.
  EXPECT_DOUBLE_EQ(state.table.piles[2].batter, -10.0);

  // Items 2 to 4 are GOGAN.CAL's outline, blocks and check points, line for line.
  const std::vector<std::string> kuihan = data_lines("KUIHAN.CAL");
  const std::size_t first = 1;
  std::size_t end = first;
  while (kuihan[end] != "2.0 2 1 10.1") ++end;  // item 5
  if (exists("GOGAN.CAL")) {
    const std::vector<std::string> gogan = data_lines("GOGAN.CAL");
    const std::vector<std::string> block(kuihan.begin() + first, kuihan.begin() + end);
    bool found = false;
    for (std::size_t k = 0; k + block.size() <= gogan.size() && !found; ++k) {
      found = std::equal(block.begin(), block.end(), gogan.begin() + k);
    }
    EXPECT_TRUE(found) << "KUIHAN.CAL items 2-4 differ from GOGAN.CAL";
    // Line 2 token 7: the pile-method code as KUIHAN.CAL item 9 token 1 gives it.
    std::istringstream line2(gogan[1]);
    std::vector<std::string> tokens;
    for (std::string w; line2 >> w;) tokens.push_back(w);
    ASSERT_GE(tokens.size(), 7u);
    EXPECT_EQ(tokens[6], std::to_string(cal.method_code));
    EXPECT_EQ(tokens[0], std::to_string(cal.case_count));
  }
  if (exists("HIKAE.CAL")) {
    // Item 35, the level the collapse-line depths are measured from, is the pile head.
    const std::vector<std::string> lines = lines_of(read_job_file("HIKAE.CAL"));
    for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
      if (lines[k].rfind("$ 35 ", 0) == 0) {
        EXPECT_DOUBLE_EQ(std::stod(lines[k + 1]), 0.50);
      }
    }
  }
}

TEST(ExampleKuihanCal, RunsWithProtrusionsOfBothKiCases) {
  TempJobDir dir;
  example_inputs();
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);
  method_stage(state);
  auto r3 = [](double v) { return std::round(v * 1000.0) / 1000.0; };
  const double deg = M_PI / 180.0;
  const double t10 = std::tan(10.0 * deg);
  for (int w = 0; w < 2; ++w) {
    // Offset 1.00 (the sheet pile); the clay segment x = 1 + (8 - z), the fill segment
    // x = 4.5 + (4.5 - z) / tan(angle), with the top point rounded to 3 places.
    const double angle = w == 0 ? 57.0 : 48.0;
    const double x_top = r3(3.5 + 4.5 / std::tan(angle * deg)) + 1.0;
    const double slope = (x_top - 4.5) / 4.5;
    EXPECT_DOUBLE_EQ(state.protrusion[w][0], 6.5) << w;   // vertical at 2.50: z = 9 - 2.5
    EXPECT_DOUBLE_EQ(state.protrusion[w][1], 5.25) << w;  // vertical at 3.75
    // Battered 10° landward from 5.00: 5 + z tan 10° = 4.5 + (4.5 - z) slope.
    const double z = (4.5 + 4.5 * slope - 5.0) / (t10 + slope);
    EXPECT_DOUBLE_EQ(state.protrusion[w][2], r3(z / std::cos(10.0 * deg))) << w;
  }
  chwrite.close();

  const RunResult r = run_built("kuihan_calc");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_bytes("CHWRITE"), "");
}

// Every element of both ki cases and both sections lies in one layer and one section, the
// elements end at the tip, and each β is (kh·D/4EI)^¼ of its element.
TEST(ExampleKuihanCal, ElementModelsOfBothKiCases) {
  TempJobDir dir;
  example_inputs();
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);
  method_stage(state);
  for (int w = 0; w < 2; ++w) {
    const KiCaseModel& model = state.models[w];
    ASSERT_EQ(model.group.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE("ki " + std::to_string(w) + " pile " + std::to_string(i + 1));
      const elm& pile = model.group[i];
      const PileRow& row = state.corroded.piles[i];
      const double c = std::cos(row.batter * M_PI / 180.0);
      const SoilColumn& column = state.soil[i].column;
      double along = 0.0;
      for (int k = 0; k < pile.count(); ++k) {
        const PileElement& e = pile.elements[k];
        const double top = along * c;
        along += e.l;
        const double bottom = along * c;
        if (k < pile.first_embedded || (k == 0 && pile.protrusion > 0.0)) {
          EXPECT_DOUBLE_EQ(e.beta, 0.0);
          continue;
        }
        // One layer: no layer top strictly inside the element.
        for (int l = 1; l < column.count(); ++l) {
          EXPECT_FALSE(top + 1e-6 < column.top(l) && column.top(l) < bottom - 1e-6)
              << "element " << k << " crosses the top of layer " << l;
        }
        // One section: the connection lies at an element end, and the element below it is lower.
        const double connection = row.lu * c;
        EXPECT_FALSE(top + 1e-6 < connection && connection < bottom - 1e-6) << "element " << k;
        EXPECT_DOUBLE_EQ(e.i, bottom <= connection + 1e-6 ? row.i : row.i2) << "element " << k;
        EXPECT_NEAR(e.beta, std::pow(e.kh * e.d / (4.0 * e.e * e.i), 0.25), 0.5e-6);
        EXPECT_GT(e.beta, 0.0);
      }
      EXPECT_NEAR(along, row.length, 1e-9);
      EXPECT_NEAR(pile.protrusion, state.protrusion[w][i], 0.0);
      ASSERT_EQ(model.k_nei.size(), 3u);
      EXPECT_GT(model.k_nei[i].embed, 0.0);
      EXPECT_GT(model.t_nei[i].embed, 0.0);
      EXPECT_LT(model.t_nei[i].embed, model.k_nei[i].embed);  // Σβl 1.5 before 3.0
    }
  }
}

// The pile-head forces of each ki case's total load case balance the KAJYUU.DAT totals, and
// every pile's stress check has its numbers.
TEST(ExampleKuihanCal, HeadForcesBalanceTheTotals) {
  TempJobDir dir;
  example_inputs();
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);
  method_stage(state);
  stress_stage(state);
  for (int w = 0; w < 2; ++w) {
    const LoadCase& lc = state.load_cases[w];
    double fx = 0.0, fy = 0.0;
    for (int i = 0; i < 3; ++i) {
      const PileResult& p = state.results[w].piles[i];
      const double t = state.corroded.piles[i].batter * M_PI / 180.0;
      fx += p.n * std::sin(t) + p.hp * std::cos(t);
      fy += p.n * std::cos(t) - p.hp * std::sin(t);
      EXPECT_GT(p.fixed.n, 20);  // full load cases carry their distributions
      const StressEntry& s = state.kui_strs[w][i];
      EXPECT_GT(s.ratio, 0.0);
      EXPECT_LT(s.ratio, 1.0) << "ki " << w << " pile " << i + 1;
    }
    EXPECT_NEAR(fx, lc.h, 0.01) << w;
    EXPECT_NEAR(fy, lc.v, 0.01) << w;
  }
}

// KUIHAN.KEK's Ra of every pile is what its KUIHAN.SIK bearing block gives (Ru/Fs pushed,
// resistance/Fs + W pulled), and each flagged pile's PNF is U times its negative-friction sums.
TEST(ExampleKuihanCal, BearingAndNegativeFrictionAgreeBetweenTheFiles) {
  TempJobDir dir;
  example_inputs();
  const RunResult r = run_built("kuihan_calc");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto values = [](const std::string& line) {
    std::istringstream in(line);
    std::vector<double> out;
    for (double v; in >> v;) out.push_back(v);
    return out;
  };
  auto r1 = [](double v) { return std::round(v * 10.0) / 10.0; };
  const std::vector<std::string> sik = lines_of(read_job_file("KUIHAN.SIK"));
  std::size_t k = std::find(sik.begin(), sik.end(), "$  支持力に対する検討") - sik.begin();
  std::vector<double> ra;  // normal case piles, then seismic case piles
  for (int c = 0; c < 2; ++c) {
    ++k;  // the case label
    for (int i = 0; i < 3; ++i) {
      ++k;  // the block label
      const std::vector<double> head = values(sik[++k]);
      k += static_cast<std::size_t>(head[2]) + 2;  // segments, sums, tip line
      double w = values(sik[++k]).back();
      if (head[3] == 1) {
        ++k;
        w = values(sik[++k])[0];
      }
      const std::vector<double> last = values(sik[++k]);  // D, U, Fs, resistance, Ra, N
      const double expected = last[5] < 0.0 ? r1(last[3] / last[2] + w) : r1(last[3] / last[2]);
      EXPECT_DOUBLE_EQ(last[4], expected) << "case " << c << " pile " << i + 1;
      ra.push_back(last[4]);
    }
  }
  const std::vector<std::string> kek = lines_of(read_job_file("KUIHAN.KEK"));
  int pile = 0;
  for (std::size_t j = 0; j + 1 < kek.size(); ++j) {
    if (kek[j] != "$押し込み力") continue;
    const std::vector<double> v = values(kek[j + 1]);
    EXPECT_DOUBLE_EQ(v[1], ra[pile]);
    EXPECT_DOUBLE_EQ(v[3], ra[3 + pile]);
    ++pile;
  }
  EXPECT_EQ(pile, 3);

  k = std::find(sik.begin(), sik.end(), "$ 負の周辺摩擦の検討") - sik.begin();
  for (int i = 0; i < 3; ++i) {
    ++k;
    const std::vector<double> head = values(sik[++k]);
    k += static_cast<std::size_t>(head[4]) + 1;  // segments above the tip, the tip segment
    const std::vector<double> sums = values(sik[++k]);
    const std::vector<double> geometry = values(sik[++k]);  // D, inner, U, Ap
    ++k;                                                    // tip values
    const std::vector<double> neg = values(sik[++k]);       // PNF, Ru', Ra
    EXPECT_EQ(head[5], 1);                                  // the clay drags every pile
    EXPECT_GT(neg[0], 0.0);
    EXPECT_DOUBLE_EQ(neg[0], r1(geometry[2] * (sums[0] + sums[1]))) << "pile " << i + 1;
    k += 3;  // the other neg_f lines and the closing zeros
  }
}

// The collapse lines of the chain itself: run_job runs the programs before kuihan_calc
// (hikae_calc writes JYO_TOSS.DAT and JIS_TOSS.DAT); with loads written by hand kuihan_calc runs
// through, and the vertical front pile's protrusion is its crossing with the first segment of
// the trace, read from the file here.
TEST(ExampleKuihanCal, RunsOnTheCollapseLinesOfTheChain) {
  const RunResult& chain = example_run().result;
  ASSERT_EQ(chain.exit_code, 0) << chain.err;
  TempJobDir dir;
  copy_example_run();
  ASSERT_TRUE(exists("JYO_TOSS.DAT"));
  ASSERT_TRUE(exists("JIS_TOSS.DAT"));
  write_kajyuu_long();
  KuihanState state;
  TextWriter chwrite;
  start_of_run(state, chwrite);
  method_stage(state);
  // Point lines of the trace (depth, x from the sheet pile), each but the first followed by its
  // segment line.
  const std::vector<std::string> trace = data_lines("JYO_TOSS.DAT");
  auto r3 = [](double v) { return std::round(v * 1000.0) / 1000.0; };
  auto point = [&](std::size_t k, double& z, double& x) {
    std::istringstream in(trace.at(k == 0 ? 0 : 2 * k - 1));
    in >> z >> x;
    z = r3(z), x = r3(x);
  };
  // Pile 1 stands at 2.50, the sheet pile (the trace's origin) at 1.00: on the segment that
  // reaches it, x = 1 + x0 + (z0 - z)·q.
  double z0, x0, z1, x1;
  std::size_t k = 0;
  point(0, z1, x1);
  do {
    z0 = z1, x0 = x1;
    point(++k, z1, x1);
  } while (1.0 + x1 < 2.5);
  const double q = (x1 - x0) / (z0 - z1);
  EXPECT_DOUBLE_EQ(state.protrusion[0][0], r3(z0 - (2.5 - 1.0 - x0) / q));
  for (int w = 0; w < 2; ++w) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_GT(state.protrusion[w][i], 0.0);
      EXPECT_LT(state.protrusion[w][i], state.soil[i].bearing_top);
    }
  }
  chwrite.close();
  const RunResult r = run_built("kuihan_calc");
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

}  // namespace
