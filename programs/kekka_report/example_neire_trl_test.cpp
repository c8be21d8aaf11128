// The example's NEIRE.TRL against the calculation it lists: every trial is one of the job's steel
// pipe sheet piles, corroded as NEIRE.SIK corrodes its own, each trial's stress is its moment over
// that modulus, and the adopted pile and the embedment depths are NEIRE.SIK's.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>

#include "common/allocate.h"
#include "formats/neire_sik.h"
#include "tests/job_dir.h"
#include "trial_files.h"

namespace {

// NEIRE.SIK's sheet-pile block, which follows the cases.
SheetPileStress example_sheet_pile() {
  TextReader in;
  EXPECT_TRUE(in.open("NEIRE.SIK"));
  std::string line;
  while (in.read_line(line) && line.rfind("$ 矢板の応力度", 0) != 0) {
  }
  SheetPileStress s;
  read_sheet_pile_stress(in, s);
  return s;
}

// The README's table of the job's steel pipe sheet piles: name to outer diameter D, wall
// thickness t and effective joint spacing B (mm).
std::map<std::string, std::array<double, 3>> pipe_table() {
  std::ifstream readme(source_dir() + "/examples/harbour/README.md");
  std::map<std::string, std::array<double, 3>> pipes;
  bool inside = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("#")) inside = line.starts_with("### Steel pipe sheet piles");
    std::smatch m;
    static const std::regex row(R"(^\| ([^|]+) \| ([0-9.]+) \| ([0-9.]+) \| ([0-9.]+) \|)");
    if (inside && std::regex_search(line, m, row)) {
      pipes[m[1].str()] = {std::stod(m[2].str()), std::stod(m[3].str()), std::stod(m[4].str())};
    }
  }
  return pipes;
}

// Z per metre of wall (cm³/m) of a pipe D × t (mm) every D + B (mm).
double pipe_z_per_m(double d, double t, double spacing) {
  const double inner = d - 2 * t;
  const double z = std::numbers::pi * (std::pow(d, 4) - std::pow(inner, 4)) / (32 * d) / 1000.0;
  return z / (spacing / 1000.0);
}

TEST(ExampleNeireTrl, AgreesWithTheEmbedmentCalculation) {
  TempJobDir dir;
  copy_example_job();
  auto rec = allocate_cleared<TrialRecord>(kTrialRecordText);
  read_neire_trl(*rec);
  const SheetPileStress sik = example_sheet_pile();
  ASSERT_EQ(rec->TNYSW, 1);
  ASSERT_EQ(rec->TRLSW, 2);
  ASSERT_EQ(rec->front_trials.trial_count, 3);
  const auto pipes = pipe_table();
  for (int i = 0; i < rec->front_trials.trial_count; ++i) {
    const TrialSlot& t = rec->front_trials.slots[i];
    SCOPED_TRACE(t.name);
    const std::string name = utf8(t.name);  // NEIRE.TRL is CP932, the README UTF-8
    ASSERT_TRUE(pipes.count(name)) << "not a pipe of the README";
    // NEIRE.SIK's sea-side allowance t1 off the whole outer surface.
    const auto [d, wall, b] = pipes.at(name);
    const double c = sik.allowance_t1[1];
    EXPECT_EQ(t.section_value, std::round(pipe_z_per_m(d - 2 * c, wall - c, d + b)));
    EXPECT_EQ(t.section_kind, sik.section_kind);
    for (int k = 0; k < 2; ++k) {
      // σ (N/mm²) = M (kN·m/m) × 10⁶ / (Z (cm³/m) × 10³)
      EXPECT_NEAR(t.value2[k], t.value1[k] * 1000.0 / t.section_value, 0.05);
      EXPECT_EQ(t.value1[k], sik.max_moment[k]);
      EXPECT_EQ(t.value3[k], sik.sigma_a[k]);
    }
    // Tried from the lightest up: every pile before the adopted one fails a case.
    const bool holds = t.value2[0] <= t.value3[0] && t.value2[1] <= t.value3[1];
    EXPECT_EQ(holds, i == rec->front_trials.trial_count - 1);
  }
  const TrialSlot& adopted = *last_trial(rec->front_trials);
  EXPECT_EQ(adopted.name, sik.section_name);
  EXPECT_EQ(adopted.section_value, sik.z_after);
  for (int c = 0; c < 2; ++c) {
    EXPECT_EQ(adopted.value2[c], sik.sigma[c]);
    EXPECT_LE(adopted.value2[c], adopted.value3[c]);
    EXPECT_EQ(rec->zneir[c], sik.embed_length[c]);
  }
  // The construction embedment: from the design sea bottom down to the toe of the adopted length.
  EXPECT_NEAR(rec->zneir[2], sik.length_terms[0][0] - sik.toe_terms[2], 1e-9);
}

}  // namespace
