// The example's NEIRE.TRL against the calculation it lists: every section is one of the job's
// sheet-pile sections, corroded as NEIRE.SIK corrodes its own, each trial's stress is its moment
// over that modulus, and the adopted section and the embedment depths are NEIRE.SIK's.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>

#include "allocate.h"
#include "job_dir.h"
#include "neire_sik.h"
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

// The README's table of the job's sheet-pile sections: name to Z (cm³/m) of the section table,
// for the rows that have an id.
std::map<std::string, double> section_table() {
  std::ifstream readme(source_dir() + "/examples/harbour/README.md");
  std::map<std::string, double> z;
  bool inside = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("#")) inside = line.starts_with("### Sheet-pile section ids");
    std::smatch m;
    static const std::regex row(R"(^\| ([0-9]{3}) \| ([^|]+) \| [^|]+ \| [^|]+ \| ([0-9.]+) \|)");
    if (inside && std::regex_search(line, m, row)) z[m[2].str()] = std::atof(m[3].str().c_str());
  }
  return z;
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
  const std::map<std::string, double> table = section_table();
  // NEIRE.SIK's corrosion: its allowances at the α line whose slope per mm it gives for its own
  // section, the same share of Z for every section.
  const double loss_per_z =
      (sik.allowance_t1[0] + sik.allowance_t2[0]) * sik.slopes[2] / sik.z_before;
  for (int i = 0; i < rec->front_trials.trial_count; ++i) {
    const TrialSlot& t = rec->front_trials.slots[i];
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(table.count(t.name)) << "no section id";
    EXPECT_EQ(t.section_value, std::round(table.at(t.name) * (1.0 - loss_per_z)));
    EXPECT_EQ(t.section_kind, sik.section_kind);
    for (int c = 0; c < 2; ++c) {
      // σ (N/mm²) = M (kN·m/m) × 10⁶ / (Z (cm³/m) × 10³)
      EXPECT_NEAR(t.value2[c], t.value1[c] * 1000.0 / t.section_value, 0.05);
      EXPECT_EQ(t.value1[c], sik.max_moment[c]);
      EXPECT_EQ(t.value3[c], sik.sigma_a[c]);
    }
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
