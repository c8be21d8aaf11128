// KUIHAN.SIK as kuihan_calc writes it, read back by the report's readers in the report's order
// and written again through the same writers: the bytes must come out the same (a negative zero
// as a zero) and the reading must end at the end of the file.
#include <gtest/gtest.h>

#include "common/textfile.h"
#include "formats/kuihan_sik_readers.h"
#include "tests/example_run.h"
#include "tests/job_dir.h"
#include "tests/test_kuihan_cal.h"

namespace {

// `sik` as it reads back: a value written as a negative zero ("-0.000000") reads as 0.
std::string plain_zeros(std::string sik) {
  // Searching on from i + 1 stays correct after an erase, since the character now at i is the 0
  // that followed the sign.
  for (std::size_t i = sik.find("-0."); i != std::string::npos; i = sik.find("-0.", i + 1)) {
    std::size_t end = i + 3;
    while (end < sik.size() && sik[end] == '0') ++end;
    // The sign goes only if the token starts here and holds nothing but zeros up to a blank, a
    // carriage return or the end: "-0.000000" becomes "0.000000", while "-0.050000" stops at the 5
    // and keeps its sign.
    const bool starts = i == 0 || sik[i - 1] == ' ' || sik[i - 1] == '\n';
    if (starts && (end == sik.size() || sik[end] == ' ' || sik[end] == '\r')) sik.erase(i, 1);
  }
  return sik;
}

// Copies one load case. Each record is written as soon as it is read, in file order, because every
// read starts where the one before it stopped; the method in the header decides which records
// exist.
void copy_case(TextReader& in, TextWriter& out, const gaibu& g, const SikCounts& counts) {
  const int n = counts.piles;
  SikEccentricity e;
  read_eccentricity(in, n, e);
  write_eccentricity(out, e);
  if (g.pile_method == 2) {
    for (int i = 0; i < n; ++i) {
      SikAverageBeta a;
      read_average_beta(in, a);
      write_average_beta(out, a);
    }
    SikVertical v;
    read_vertical_forces(in, v);
    sik_kjn_vi(out, v);
    SikHorizontal h;
    read_horizontal_forces(in, h);
    // Forces and displacement are two reads into one record but a single write, so both must be in
    // before sik_kjn_hi runs.
    read_displacement(in, h);
    sik_kjn_hi(out, h);
  } else {
    if (g.pile_method == 1) {
      // The label has a writer of its own but no read call here; it is written once, ahead of all
      // the piles.
      write_finite_pile_label(out);
      for (int i = 0; i < n; ++i) {
        std::vector<ElementRow> rows;
        read_pile_elements(in, rows);
        write_pile_elements(out, i, rows);
      }
    } else {
      write_semi_infinite_pile_label(out);
      for (int i = 0; i < n; ++i) {
        SikAverageBeta a;
        read_average_beta(in, a);
        write_average_beta(out, a);
      }
    }
    // Springs, reactions and moment tables exist for the finite and semi-infinite methods only;
    // the design-standard branch has none of them.
    std::vector<std::array<double, 5>> springs;
    read_spring_constants(in, n, springs);
    write_spring_constants(out, springs);
    SikReactions r;
    read_pile_reactions(in, n, r);
    write_pile_reactions(out, r);
    write_moment_tables_label(out);
    for (int i = 0; i < n; ++i) {
      SikMomentTable t;
      read_moment_table(in, t);
      write_moment_table(out, t);
    }
  }
  // Embedment records close the case for every method, in two rounds. A whole round is read before
  // it is written, because the writer takes all piles at once.
  for (bool joint : {false, true}) {
    std::vector<SikEmbedment> piles(static_cast<std::size_t>(n));
    for (SikEmbedment& p : piles) read_embedment(in, p);
    write_embedment(out, joint, piles);
  }
}

// `blocks`: the stress blocks, one per pile, with connected piles one more per pile and one more
// per pile marked connected.
void copy_checks(TextReader& in, TextWriter& out, const gaibu& g, const SikCounts& counts,
                 int blocks) {
  const int n = counts.piles;
  write_stress_label(out);
  for (int i = 0; i < blocks; ++i) {
    SikStress normal;
    SikStress seismic;
    // A block holds the normal and the seismic check together, so this loop runs over blocks and
    // not over cases.
    read_stress_check(in, normal, seismic);
    write_stress_block(out, normal, seismic);
  }
  // The driving method changes what the bearing and negative-friction readers expect, so both get
  // the same flag.
  const bool driven = g.driving_method == 1;
  write_bearing_label(out);
  for (int c = 0; c < counts.cases; ++c) {
    write_bearing_case_label(out, c == 1);
    for (int i = 0; i < n; ++i) {
      SikBearing b;
      read_bearing_data(in, driven, b);
      write_bearing_block(out, b);
    }
  }
  write_negative_friction_label(out);
  for (int i = 0; i < n; ++i) {
    SikNegativeFriction f;
    read_nsf_data(in, driven, f);
    write_negative_friction_block(out, f);
  }
  // The header's joint method selects one of two record layouts; reading the wrong one would lose
  // the place in the file.
  if (g.joint_method == 1) {
    std::vector<std::pair<int, std::vector<SikJointAsd>>> cases;
    read_footing_kfk_data(in, n, counts.cases, cases);
    write_osnk_asd(out, cases);
  } else {
    SikJointLsd j;
    read_footing_gkt_data(in, n, counts.cases, j);
    write_osnk_lsd(out, j);
  }
}

// Reads KUIHAN.SIK whole and writes it again as COPY.SIK.
void copy_kuihan_sik() {
  TextReader in;
  // ASSERT_TRUE returns from the function it stands in, which must be void; the comparison of the
  // bytes is left to the caller.
  ASSERT_TRUE(in.open("KUIHAN.SIK"));
  TextWriter out;
  out.create_or_fatal("COPY.SIK");
  gaibu g;
  SikCounts counts;
  read_kuihan_sik_header(in, g, counts);
  write_kuihan_sik_header(out, g);
  write_counts(out, counts);
  const int n = counts.piles;
  const int sets = g.corrosion_mark == 1 ? 2 : 1;
  // Two connected piles, one of them marked, give 2 · 2 + 1 = 5 stress blocks; without connection
  // there are 2.
  int stress_blocks = counts.connected == 1 ? 2 * n : n;
  if (g.pile_type == 2) {
    for (int s = 0; s < sets; ++s) {
      std::vector<HSectionRow> rows;
      read_h_section_properties(in, n, rows);
      write_h_section_properties(out, s == 1, rows);
    }
  } else {
    const SectionKind kinds[2][2] = {
        {SectionKind::uncorroded, SectionKind::corroded},
        {SectionKind::connected_uncorroded, SectionKind::connected_corroded}};
    for (int connected = 0; connected < (counts.connected == 1 ? 2 : 1); ++connected) {
      for (int s = 0; s < sets; ++s) {
        std::vector<SectionRow> rows;
        read_section_properties(in, n, rows);
        write_section_properties(out, kinds[connected][s], rows);
        // Marks are counted in the uncorroded connected set alone; the corroded set lists the same
        // piles and would count them twice.
        for (const SectionRow& r : rows) stress_blocks += connected == 1 && s == 0 && r.mark == 1;
      }
    }
  }
  for (int c = 0; c < counts.cases; ++c) {
    SikCollapse collapse;
    read_collapse_angles(in, collapse);
    write_collapse_angles(out, c == 1, collapse);
  }
  SikPileConstants specs;
  read_pile_specs(in, n, specs);
  write_pile_constants(out, specs);
  SikSuperstructure s;
  read_superstructure(in, s);
  write_superstructure(out, s);
  for (int c = 0; c < counts.cases; ++c) copy_case(in, out, g, counts);
  copy_checks(in, out, g, counts, stress_blocks);
  out.close();
  std::string rest;
  // A successful read here means that the readers stopped short, which equal bytes alone would not
  // explain.
  EXPECT_FALSE(in.read_line(rest)) << "left unread: " << utf8(rest);
}

// The method numbers of KUIHAN.CAL are not those of the header read back: 3, 1 and 2 here arrive
// as pile_method 1, 2 and 3 in copy_case.
struct RoundTripCase {
  const char* name;
  const char* method;  // KUIHAN.CAL item 9 token 1: 3 finite, 1 design standard, 2 semi-infinite
  const char* item8;   // cases, joint method, corrosion
  bool connected;
  // Has to go with joint method 2, the third token of item8, since it adds the input which that
  // method needs.
  bool limit_state;
  const char* mode_word;
  int driving = 1;  // 2 and 3 inner excavation
};

class KuihanSikRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(KuihanSikRoundTrip, ReadsBackToTheSameBytes) {
  const RoundTripCase& rc = GetParam();
  TempJobDir dir;
  TestKuihanCal cal = small_kuihan_cal();
  cal.at("9") = format("%s 0 %d 2 0.0 0.0 0 100.0 1", rc.method, rc.driving);
  // Only driving method 2 gets these additional item 15 values; method 3 runs without them.
  if (rc.driving == 2) {
    cal.insert_after("14", "15.0", "3 0");
    cal.at("15.1") = "40.0 0.0";
    cal.at("15.2") = "40.0 -1.0";
  }
  cal.at("8") = rc.item8;
  if (rc.connected) {
    cal.at("13.2") = "3.0 20.0 800.0 12.0 9.0 1 2 -10.0 8.0 0.1 0.1 0.01 0.1 0.01 1 1";
  }
  if (rc.limit_state) cal.add_limit_state_block();
  write_pile_job(cal, rc.mode_word);
  if (rc.limit_state) write_job_file("KAJYUU.DAT", long_kajyuu_dat());
  const RunResult r = run_built("kuihan_calc");
  ASSERT_EQ(r.exit_code, 0) << utf8(r.err);
  copy_kuihan_sik();
  const std::string original = read_bytes("KUIHAN.SIK");
  // Guards against an almost empty file, which would copy correctly without testing anything.
  EXPECT_GT(original.size(), 1000u);
  // Confirms that the connected-pile input really reached the file, and that it is absent
  // otherwise.
  EXPECT_EQ(original.find("連結杭の断面性能") != std::string::npos, rc.connected);
  // Only the original is normalised, so a negative zero in the copy still fails.
  EXPECT_EQ(read_bytes("COPY.SIK"), plain_zeros(original));
}

// The example job's KUIHAN.SIK, written by kuihan_calc in the chain of scripts/run_job.
TEST(KuihanSikRoundTripExample, ReadsBackToTheSameBytes) {
  const RunResult& r = example_run().result;
  ASSERT_EQ(r.exit_code, 0) << r.err;
  TempJobDir dir;
  // The file is copied to a fresh directory so that COPY.SIK is not written into the shared
  // example job.
  write_bytes("KUIHAN.SIK", read_bytes(example_run().job + "/KUIHAN.SIK"));
  copy_kuihan_sik();
  EXPECT_EQ(read_bytes("COPY.SIK"), plain_zeros(read_bytes("KUIHAN.SIK")));
}

// A tab separates as a blank does: after a line's last value, or alone on the line before a pile.
TEST(KuihanSikRoundTripExample, TabsAfterTheValuesReadAsBlanks) {
  TempJobDir dir;
  std::string tabbed;
  for (const std::string& line : lines_of(read_job_file(example_run().job + "/KUIHAN.SIK"))) {
    // Label lines, which start with $, stay as they are. An empty line becomes a lone tab, the
    // second of the two situations tested.
    tabbed += line.starts_with("$") ? line + "\n" : line + "\t\n";
  }
  write_job_file("KUIHAN.SIK", tabbed);
  copy_kuihan_sik();
  // The comparison is with the file without tabs: they must leave no trace in the values.
  EXPECT_EQ(read_bytes("COPY.SIK"), plain_zeros(read_bytes(example_run().job + "/KUIHAN.SIK")));
}

// Together the cases cover the three methods, one and two load cases, both joint methods, zero and
// non-zero corrosion, connected piles and driving methods 1 to 3. The names become part of the
// test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Methods, KuihanSikRoundTrip,
    testing::Values(
        RoundTripCase{"FiniteTwoCases", "3", "2 0 1 0.0 50 0 24.0", false, false, "STD"},
        RoundTripCase{"FiniteOneCaseCorroded", "3", "1 0 1 0.1 25 0 24.0", false, false, "USR"},
        RoundTripCase{"FiniteConnectedCorroded", "3", "2 0 1 0.1 25 0 24.0", true, false, "STD"},
        RoundTripCase{"StandardTwoCases", "1", "2 0 1 0.0 50 0 24.0", false, false, "STD"},
        RoundTripCase{"StandardOneCaseLimitState", "1", "1 0 2 0.1 25 0 24.0", false, true, "STD"},
        RoundTripCase{"SemiInfiniteTwoCases", "2", "2 0 1 0.0 50 0 24.0", false, false, "USR"},
        RoundTripCase{"SemiInfiniteConnectedLimitState", "2", "1 0 2 0.0 50 0 24.0", true, true,
                      "STD"},
        RoundTripCase{"FiniteInnerExcavation", "3", "2 0 1 0.0 50 0 24.0", true, false, "STD", 2},
        RoundTripCase{"StandardEmbeddedPile", "1", "2 0 1 0.0 50 0 24.0", false, false, "STD", 3}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return info.param.name; });

}  // namespace
