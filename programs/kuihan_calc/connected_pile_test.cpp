// A connected pile (an upper section down to Lu, a lower section below) passes only when each of
// its checks passes: the upper section at its largest moment from the head down to Lu, the lower
// section at its largest moment below Lu, the connection at Lu. Variants of the example's piles on
// hand-written loads, run through kuihan_calc, kuihan_report and kekka_report: each check is
// worked out again by hand from the pipe's geometry, on the head force and the moments of the
// pile's own distribution; a failing check fails the pile in KUIHAN.KEK and in the result summary
// (WBRM0000), and the stress page prints it with the section and the moment it used. Piles of one
// section come out as they did before connected piles had these checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "common/textfile.h"
#include "example_pile_inputs.h"
#include "kuihan_calc.h"
#include "pile_test_numbers.h"
#include "stress.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"
#include "tests/run_job.h"

namespace connected_pile_test {

namespace fs = std::filesystem;

// A steel pipe of outer diameter d and wall t (m) after the example's corrosion of 1.5 mm on its
// outer face: D - 3 mm, t - 1.5 mm; A = π/4·(D² - d²), I = π/64·(D⁴ - d⁴), Z = 2I/D, r = √(I/A).
struct Pipe {
  double d;
  double a;  // m²
  double z;  // m³
  double r;  // m
};
Pipe corroded_pipe(double d, double t) {
  const double outer = d - 0.003;
  const double inner = outer - 2.0 * (t - 0.0015);
  const double a = rounded(M_PI / 4.0 * (outer * outer - inner * inner), 5);
  const double i = rounded(M_PI / 64.0 * (std::pow(outer, 4) - std::pow(inner, 4)), 8);
  return {outer, a, rounded(2.0 * i / outer, 6), rounded(std::sqrt(i / a), 3)};
}

// One check by hand, SKK400 (grade 1), stresses in whole N/mm²: σc = N/A, σb = M/Z; compression
// σc/σca + σb/σta with σca = 140 up to λ = 18 and 140 - 0.82·(λ - 18) beyond (whole N/mm²), σta
// = 140, both × 1.5 in the seismic case, a site-welded joint dividing both by its efficiency η;
// tension |σt - σbt| = σb - σc against σta (η·σta for the joint, to a whole N/mm²).
struct HandCheck {
  double lambda;
  double sigma_ca;  // in the case, times 1.5 when seismic
  double sigma_c;
  double sigma_b;
  double ratio;
  double sigma_t;
  double sigma_ta;
};
HandCheck hand_check(double n, double m, const Pipe& p, double buckling, bool seismic,
                     double eta = 1.0) {
  const double lambda = rounded(buckling / p.r, 1);
  double sigma_ca = 140.0;
  if (lambda > 18.0) sigma_ca = std::round(140.0 - (lambda - 18.0) * 0.82);
  const double factor = seismic ? 1.5 : 1.0;
  HandCheck h;
  h.lambda = lambda;
  h.sigma_ca = factor * sigma_ca;
  h.sigma_c = std::round(n / p.a / 1000.0);
  h.sigma_b = std::round(std::fabs(m) / p.z / 1000.0);
  h.ratio = rounded(h.sigma_c / (factor * sigma_ca * eta) + h.sigma_b / (factor * 140.0 * eta), 3);
  h.sigma_t = h.sigma_b - h.sigma_c;
  h.sigma_ta = std::round(factor * 140.0 * eta);
  return h;
}

// The largest |M| of a distribution's points from `top` to `bottom` along the pile (ends
// included), as a reader of the moment table finds it.
DistPoint largest_moment(const Distribution& d, double top, double bottom) {
  DistPoint worst;
  for (const DistPoint& q : d.points) {
    if (q.z == kAbsentPoint || q.z < top - 1e-4 || q.z > bottom + 1e-4) continue;
    if (std::fabs(q.m) > std::fabs(worst.m)) worst = q;
  }
  return worst;
}

// The numbers of a line.
std::vector<double> numbers(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> out;
  for (double v; in >> v;) out.push_back(v);
  return out;
}

// Each test works on a copy of the example job as the whole chain left it (scripts/run_job).
class ConnectedPile : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    chain_ = new TempJobDir;
    copy_example_job();
    chain_run_ = run_job();
  }
  static void TearDownTestSuite() {
    delete chain_;
    chain_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(chain_run_.exit_code, 0) << chain_run_.err;
    for (const fs::directory_entry& e : fs::directory_iterator(chain_->path())) {
      fs::copy_file(e.path(), e.path().filename());
    }
    keep_only_inputs({"KUIHAN.CAL"});  // the tests vary the piles of KUIHAN.CAL alone
  }

  // KUIHAN.CAL with every `from` replaced by `to`.
  static void edit_cal(const std::string& from, const std::string& to) {
    std::string text = read_job_file("KUIHAN.CAL");
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    for (; at != std::string::npos; at = text.find(from, at + to.size())) {
      text.replace(at, from.size(), to);
    }
    write_job_file("KUIHAN.CAL", text);
  }

  // The pile stage again on the hand-written loads (horizontal loads times `h_factor`).
  static void run_pile_stage(double h_factor) {
    write_example_pile_loads(h_factor);
    for (const char* program : {"kuihan_calc", "kuihan_report", "kekka_report"}) {
      const RunResult r = run_built(program);
      ASSERT_EQ(r.exit_code, 0) << program << ": " << r.err;
    }
  }

  // The calculation of the job again, in this process, for its distributions and stress rows.
  static KuihanState analysed() {
    KuihanState state;
    TextWriter chwrite;
    start_of_run(state, chwrite);
    method_stage(state);
    stress_stage(state);
    chwrite.close();
    return state;
  }

  // The numbers after `label` in KUIHAN.KEK's stress block of pile i (0-based).
  static std::vector<double> kek(int i, const std::string& label) {
    const std::vector<std::string> lines = lines_of(read_job_file("KUIHAN.KEK"));
    auto at = std::find(lines.begin(), lines.end(), format("$ 杭の応力 第%d杭", i + 1));
    at = std::find(at, lines.end(), label);
    return at + 1 < lines.end() ? numbers(*(at + 1)) : std::vector<double>{};
  }

  // The check text of pile i in the result summary's stress table: fields 00 and 01 (compression,
  // normal and seismic) or 02 and 03 (tension).
  static std::string summary(int i, int field) {
    const std::vector<std::string> lines = lines_of(read_job_file("WBRM0000.PDT"));
    auto at = std::find(lines.begin(), lines.end(), "99    杭応力");
    at = std::find(at, lines.end(), format("99  [第%2d列] ", i + 1));
    const std::string key = format("%02d  ", field);
    for (; at != lines.end(); ++at) {
      if (at->rfind(key, 0) == 0) return at->substr(key.size());
    }
    return "";
  }

  // The lines of a stress table of the stress page, from its title to the next table.
  static std::vector<std::string> page_table(const std::string& title) {
    const std::vector<std::string> lines = lines_of(read_job_file("KUIH3000.PDT"));
    const auto first = std::find(lines.begin(), lines.end(), "99  " + title);
    const auto last = std::find_if(first, lines.end(), [](const std::string& line) {
      return line.rfind("$1  CW_KORK", 0) == 0;
    });
    return {first, last};
  }
  static bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  static TempJobDir* chain_;
  static RunResult chain_run_;
  TempJobDir dir_;
};

TempJobDir* ConnectedPile::chain_ = nullptr;
RunResult ConnectedPile::chain_run_;

// Pile 1 as φ1000 × 16 / 5 mm with Lu = 4.50 m, the horizontal loads doubled, the head-fixed
// moments (rule 1). The design moment sits at the head (seismic 427.652 kN·m) and the upper
// section passes there (0.398); the connection at Lu carries 61.600 (0.983). Below Lu the
// moment grows again to -162.329 kN·m at 8.235 m: N = 1871.299 + 0.04476 × 77 × 4.50 = 1886.808
// kN, A2 = π/4·(0.997² - 0.990²) = 109.2 cm², Z2 = 2704 cm³: σc = 173, σb = 60, 233 > 210 N/mm²;
// λ = 9.800 / 0.351 = 27.9, σca = 1.5 × 132 = 198: 173/198 + 60/210 = 1.159. The normal case:
// 1294.783 kN and 86.583 kN·m, 119/132 + 32/140 = 1.130.
// The page's lower-section table shows each of them: normal N 1294.783, M 86.583, l 980.0 cm,
// r = √(I2/A2) = √(0.00134781/0.01092) = 35.1 cm, λ 27.9, σta 140, σca 140 − 0.82·(27.9 − 18)
// = 132, A2 109.2, Z2 2704, σc 119, σb 32, 1.130 ＞ 1.000; seismic 1886.808, 162.329, 980.0,
// 35.1, 27.9, 210, 198, 109.2, 2704, 173, 60, 1.159 ＞ 1.000; no tension columns.
TEST_F(ConnectedPile, LowerSectionAtItsOwnLargestMomentBelowLu) {
  edit_cal("2.50 20.50 1000.0 16.0 12.0 1 1 0.0 12.00", "2.50 20.50 1000.0 16.0 5.0 1 1 0.0 4.50");
  run_pile_stage(2.0);
  const KuihanState state = analysed();
  const Pipe upper = corroded_pipe(1.0, 0.016);
  const Pipe lower = corroded_pipe(1.0, 0.005);
  const std::vector<double> ratios = kek(0, "$軸方向圧縮");
  ASSERT_EQ(ratios.size(), 4u);
  for (int w = 0; w < 2; ++w) {
    SCOPED_TRACE(w);
    const PileResult& p = state.results[w].piles[0];
    EXPECT_DOUBLE_EQ(p.z_design, 0.0);  // the design moment at the head
    const DistPoint below = largest_moment(p.fixed, 4.5, 1000.0);
    EXPECT_GT(below.z, 6.0);
    const double n = rounded(rounded(p.n, 3) + upper.a * 77.0 * 4.5, 3);
    const double buckling = state.kui_strs[w][0].l;  // 1/β + protrusion, reaching below 8.2 m
    ASSERT_GT(buckling, below.z);
    const HandCheck h = hand_check(n, below.m, lower, buckling, w == 1);
    EXPECT_GT(h.sigma_c + h.sigma_b, w == 1 ? 210.0 : 140.0);
    EXPECT_DOUBLE_EQ(state.kui_strs_lower[w][0].ratio, h.ratio);
    EXPECT_GT(h.ratio, 1.0);
    // The checks there were before: the upper section at the head and the connection at Lu.
    EXPECT_LT(state.kui_strs[w][0].ratio, 1.0);
    EXPECT_LT(state.kui_strs_r[w][0].ratio, 1.0);
    EXPECT_DOUBLE_EQ(ratios[2 * w], h.ratio);
    EXPECT_NE(summary(0, w).find("＞"), std::string::npos);
    EXPECT_NE(summary(0, w).find("OUT"), std::string::npos) << summary(0, w);
    // The page's lower-section table, field by field: what the check took and what it found.
    const std::vector<std::string> table = page_table("下杭[ 1列目]");
    const std::string korkp = "CW_KORKP.PFM";
    const int f = 16 * w;
    expect_fields(table, {{korkp, 0, f + 1, format("%.3f", n)},
                          {korkp, 0, f + 2, format("%.3f", std::fabs(below.m))},
                          {korkp, 0, f + 3, format("%.1f", buckling * 100.0)},
                          {korkp, 0, f + 4, format("%.1f", lower.r * 100.0)},
                          {korkp, 0, f + 5, format("%.1f", h.lambda)},
                          {korkp, 0, f + 6, format("%.0f", h.sigma_ta)},
                          {korkp, 0, f + 7, format("%.0f", h.sigma_ca)},
                          {korkp, 0, f + 8, format("%.1f", lower.a * 1.0e4)},
                          {korkp, 0, f + 9, format("%.0f", lower.z * 1.0e6)},
                          {korkp, 0, f + 10, format("%.0f", h.sigma_c)},
                          {korkp, 0, f + 11, format("%.0f", h.sigma_b)},
                          {korkp, 0, f + 12, format("%.3f", h.ratio)},
                          {korkp, 0, f + 13, "＞"},
                          {korkp, 0, f + 14, "1.000"},
                          {korkp, 0, f + 15, ""},
                          {korkp, 0, f + 16, ""}});
  }
}

// Pile 1 as φ1000 × 8 / 16 mm with Lu = 6.50 m, the horizontal loads times 2.6, the larger of
// the head-fixed and head-pinned moments (rule 0): the seismic design moment -825.633 kN·m lies
// at 7.718 m, below Lu, where the lower section carries it. The upper section carries -759.642
// kN·m at Lu (head-pinned): A = π/4·(0.997² - 0.984²) = 202.3 cm², Z = 4976 cm³, N = 1550.797
// kN: σc = 77, σb = 153, 230 > 210 N/mm²; λ = 11.169 / 0.350 = 31.9, σca = 1.5 × 129 = 193.5:
// 77/193.5 + 153/210 = 1.127. The normal case passes: 51/129 + 73/140 = 0.917.
TEST_F(ConnectedPile, UpperSectionAtItsOwnLargestMomentAboveLu) {
  edit_cal("2.50 20.50 1000.0 16.0 12.0 1 1 0.0 12.00", "2.50 20.50 1000.0 8.0 16.0 1 1 0.0 6.50");
  edit_cal("\n2.0 2 1 10.1\n", "\n2.0 2 0 10.1\n");
  run_pile_stage(2.6);
  const KuihanState state = analysed();
  const Pipe upper = corroded_pipe(1.0, 0.008);
  const std::vector<double> ratios = kek(0, "$軸方向圧縮");
  ASSERT_EQ(ratios.size(), 4u);
  for (int w = 0; w < 2; ++w) {
    SCOPED_TRACE(w);
    const PileResult& p = state.results[w].piles[0];
    const DistPoint fixed = largest_moment(p.fixed, 0.0, 6.5);
    const DistPoint pinned = largest_moment(p.pinned, 0.0, 6.5);
    const double m = std::max(std::fabs(fixed.m), std::fabs(pinned.m));
    const HandCheck h = hand_check(rounded(p.n, 3), m, upper, state.kui_strs[w][0].l, w == 1);
    EXPECT_DOUBLE_EQ(state.kui_strs[w][0].ratio, h.ratio);
    EXPECT_DOUBLE_EQ(ratios[2 * w], h.ratio);
    const std::vector<std::string> table = page_table("第 1列目");
    EXPECT_TRUE(has(table, format("%02d  %10.3f", 16 * w + 2, m)));
    EXPECT_TRUE(has(table, format("%02d  %10.1f", 16 * w + 8, upper.a * 1.0e4)));
    EXPECT_TRUE(has(table, format("%02d  %10.0f", 16 * w + 9, upper.z * 1.0e6)));
  }
  const PileResult& seismic = state.results[1].piles[0];
  EXPECT_GT(seismic.z_design, 6.5);  // the design moment below Lu
  EXPECT_GT(ratios[2], 1.0);
  EXPECT_LT(ratios[0], 1.0);
  EXPECT_NE(summary(0, 1).find("OUT"), std::string::npos) << summary(0, 1);
  EXPECT_NE(summary(0, 0).find("OK"), std::string::npos) << summary(0, 0);
  EXPECT_TRUE(has(page_table("第 1列目"), "29  ＞"));
}

// The example's piles with site-welded connections of 35 % efficiency, the horizontal loads times
// 2.6 (seismic case). Pile 1 compressed: at Lu = 12.00 (below its buckling length, so λ = 0 and
// σca = 210) N = 2149.943 + 0.04476 × 77 × 12.00 = 2191.301 kN, M = 317.452 kN·m, A2 = 325.4 cm²,
// Z2 = 7942 cm³: σc = 67, σb = 40, (67/210 + 40/210)/0.35 = 1.456 > 1. Pile 3 pulled: N =
// -2176.652 + 0.04931 × 77 × 12.00 = -2131.090 kN, M = 263.821 kN·m, A2 = 358.4 cm², Z2 = 9643
// cm³: σc = -59, σb = 27, |σt - σbt| = 86 > 0.35 × 210 = 73.5, 74 N/mm².
TEST_F(ConnectedPile, FailingConnectionInCompressionAndInTension) {
  edit_cal("\n0 0 1 2 0.0 0.0 1 100.0 1\n", "\n0 0 1 2 0.0 0.0 1 35.0 1\n");
  run_pile_stage(2.6);
  const KuihanState state = analysed();
  const Pipe pipes[3] = {corroded_pipe(1.0, 0.012), corroded_pipe(1.0, 0.012),
                         corroded_pipe(1.1, 0.012)};
  const Pipe uppers[3] = {corroded_pipe(1.0, 0.016), corroded_pipe(1.0, 0.016),
                          corroded_pipe(1.1, 0.016)};
  for (int i : {0, 2}) {
    SCOPED_TRACE(i);
    const PileResult& p = state.results[1].piles[i];
    const double n = rounded(rounded(p.n, 3) + uppers[i].a * 77.0 * 12.0, 3);
    ASSERT_LT(state.kui_strs[1][i].l, 12.0);  // the connection lies below the buckling length
    const HandCheck h = hand_check(n, p.m_joint, pipes[i], 0.0, true, 0.35);
    // The same section at the same point without the joint passes.
    const HandCheck whole = hand_check(n, p.m_joint, pipes[i], 0.0, true);
    if (i == 0) {
      EXPECT_GT(h.ratio, 1.0);
      EXPECT_LT(whole.ratio, 1.0);
      EXPECT_DOUBLE_EQ(kek(i, "$軸方向圧縮")[2], h.ratio);
      EXPECT_NE(summary(i, 1).find("OUT"), std::string::npos) << summary(i, 1);
      EXPECT_TRUE(has(page_table("連結杭[ 1列目]"), "29  ＞"));
    } else {
      EXPECT_DOUBLE_EQ(h.sigma_ta, 74.0);
      EXPECT_GT(h.sigma_t, h.sigma_ta);
      EXPECT_LT(whole.sigma_t, whole.sigma_ta);
      const std::vector<double> tension = kek(i, "$軸方向引っ張り");
      ASSERT_EQ(tension.size(), 4u);
      EXPECT_DOUBLE_EQ(tension[2], h.sigma_t);
      EXPECT_DOUBLE_EQ(tension[3], h.sigma_ta);
      EXPECT_NE(summary(i, 3).find("OUT"), std::string::npos) << summary(i, 3);
      EXPECT_TRUE(has(page_table("連結杭[ 3列目]"), format("31   %5.0f", h.sigma_t)));
      EXPECT_TRUE(has(page_table("連結杭[ 3列目]"), "32  ＞   74 "));
    }
  }
}

// The example as the chain runs it: every check of its connected piles passes, and KUIHAN.KEK
// carries each pile's largest ratio of the three. By hand, the lower sections at their largest
// moments (the example README's design sheet: φ1000/φ1100 × 12 mm below Lu = 12.00 m): pile 1
// seismic N = 1354.491 + 0.04476 × 77 × 12.00 = 1395.849 kN, M = 483.190 kN·m: σc = 43, σb = 61,
// 104 ≤ 210 N/mm²; λ = 13.524 / 0.349 = 38.8, σca = 1.5 × 123 = 184.5: 43/184.5 + 61/210 = 0.524.
TEST_F(ConnectedPile, EveryCheckPassingStaysOk) {
  const KuihanState state = analysed();
  const Pipe uppers[3] = {corroded_pipe(1.0, 0.016), corroded_pipe(1.0, 0.016),
                          corroded_pipe(1.1, 0.016)};
  const Pipe lowers[3] = {corroded_pipe(1.0, 0.012), corroded_pipe(1.0, 0.012),
                          corroded_pipe(1.1, 0.012)};
  for (int i = 0; i < 3; ++i) {
    const std::vector<double> ratios = kek(i, "$軸方向圧縮");
    ASSERT_EQ(ratios.size(), 4u);
    for (int w = 0; w < 2; ++w) {
      SCOPED_TRACE(format("pile %d case %d", i + 1, w));
      const PileResult& p = state.results[w].piles[i];
      const DistPoint below = largest_moment(p.fixed, 12.0, 1000.0);
      const double n = rounded(rounded(p.n, 3) + uppers[i].a * 77.0 * 12.0, 3);
      const double l = state.kui_strs[w][i].l;
      const HandCheck h = hand_check(n, below.m, lowers[i], below.z > l ? 0.0 : l, w == 1);
      EXPECT_DOUBLE_EQ(state.kui_strs_lower[w][i].ratio, h.ratio);
      const double largest = std::max({state.kui_strs[w][i].ratio, state.kui_strs_r[w][i].ratio,
                                       state.kui_strs_lower[w][i].ratio});
      EXPECT_DOUBLE_EQ(ratios[2 * w], largest);
      EXPECT_LT(largest, 1.0);
    }
    for (const char* title : {"第%2d列目", "連結杭[%2d列目]", "下杭[%2d列目]"}) {
      EXPECT_FALSE(page_table(format(title, i + 1)).empty()) << title;
    }
    // A lower section checked below its buckling length says so (L = 0, σca = σ0).
    const bool outside = state.kui_strs_lower[0][i].l == 0.0 || state.kui_strs_lower[1][i].l == 0.0;
    EXPECT_EQ(has(page_table(format("下杭[%2d列目]", i + 1)),
                  "97  ※1 照査位置が座屈長の範囲外のため、許容応力度の低減は行わない"),
              outside);
  }
  const std::string summary_page = read_job_file("WBRM0000.PDT");
  EXPECT_EQ(summary_page.find("OUT"), std::string::npos);
}

// The lines of a job file from the one equal to `first` up to the one equal to `end`.
std::vector<std::string> section(const std::string& name, const std::string& first,
                                 const std::string& end) {
  const std::vector<std::string> lines = lines_of(read_job_file(name));
  const auto from = std::find(lines.begin(), lines.end(), first);
  return {from, std::find(from, lines.end(), end)};
}

// The example's piles all of one section (16 mm below Lu as above) on the hand-written loads:
// KUIHAN.KEK's stress lines and KUIHAN.SIK's stress section byte for byte as kuihan_calc wrote
// them before connected piles had these checks (the ground displacements between are left out).
TEST_F(ConnectedPile, SingleSectionPilesAsBefore) {
  edit_cal(" 16.0 12.0 1 1 ", " 16.0 16.0 1 1 ");
  run_pile_stage(1.0);
  std::vector<std::string> kek_lines = section("KUIHAN.KEK", "$ 杭の応力 第1杭", "$杭頭変位量");
  for (std::size_t k = 0; k + 1 < kek_lines.size(); ++k) {
    if (kek_lines[k].rfind("$地表面変位", 0) == 0) kek_lines[k] = kek_lines[k + 1] = "-";
  }
  const std::vector<std::string> kek_before = {"$ 杭の応力 第1杭",
                                               "$軸方向力",
                                               "995.512000 1340.278000",
                                               "$軸方向圧縮",
                                               "0.258000 1.0 0.251000 1.0",
                                               "$軸方向引っ張り",
                                               "0.000000 140.000000 0.000000 210.000000",
                                               "-",
                                               "-",
                                               "$ 杭の応力 第2杭",
                                               "$軸方向力",
                                               "548.888000 666.491000",
                                               "$軸方向圧縮",
                                               "0.184000 1.0 0.186000 1.0",
                                               "$軸方向引っ張り",
                                               "1.000000 140.000000 8.000000 210.000000",
                                               "-",
                                               "-",
                                               "$ 杭の応力 第3杭",
                                               "$軸方向力",
                                               "-431.842000 -919.121000",
                                               "$軸方向圧縮",
                                               "0.157000 1.0 0.175000 1.0",
                                               "$軸方向引っ張り",
                                               "40.000000 140.000000 75.000000 210.000000",
                                               "-",
                                               "-"};
  EXPECT_EQ(kek_lines, kek_before);
  const char* table =
      " 18.000000 140.000000 18.000000 92.000000 140.000000 18.000000 92.000000 1200000.000000 "
      "6700.000000 0.820000";
  const std::vector<std::string> sik_before = {
      "$ 杭の応力を求める ",
      "",
      "0 995.512000 124.795000 1116.900000 34.700000 32.200000 140.000000 128.000000",
      "447.600000 10836.000000 22.000000 12.000000",
      "0.258000 0.000000 140.000000 34.000000 140.000000",
      table,
      "0 100.000000",
      "0 1340.278000 218.457000 1116.900000 34.700000 32.200000 210.000000 192.000000",
      "447.600000 10836.000000 30.000000 20.000000",
      "0.251000 0.000000 210.000000 50.000000 210.000000",
      table,
      "0 100.000000",
      "",
      "1 548.888000 142.439000 991.900000 34.700000 28.600000 140.000000 131.000000",
      "447.600000 10836.000000 12.000000 13.000000",
      "0.184000 1.000000 140.000000 25.000000 140.000000",
      table,
      "0 100.000000",
      "1 666.491000 246.897000 991.900000 34.700000 28.600000 210.000000 196.500000",
      "447.600000 10836.000000 15.000000 23.000000",
      "0.186000 8.000000 210.000000 38.000000 210.000000",
      table,
      "0 100.000000",
      "",
      "2 -431.842000 411.274000 719.100000 38.300000 18.800000 140.000000 139.000000",
      "493.100000 13171.000000 -9.000000 31.000000",
      "0.157000 40.000000 140.000000 22.000000 140.000000",
      table,
      "0 100.000000",
      "2 -919.121000 731.629000 764.200000 38.300000 20.000000 210.000000 207.000000",
      "493.100000 13171.000000 -19.000000 56.000000",
      "0.175000 75.000000 210.000000 37.000000 210.000000",
      table,
      "0 100.000000"};
  EXPECT_EQ(section("KUIHAN.SIK", "$ 杭の応力を求める ", "$  支持力に対する検討"), sik_before);
}

// Piles 2 and 3 of one section beside the connected pile 1 of the example, the joints site-welded
// at 35 %: KUIHAN.KEK carries their own rows (the connection row that a run with a connected pile
// writes for every pile, with the joint's efficiency, is not theirs to fail), and neither the
// file nor the page gets a connection or lower-section row of theirs.
TEST_F(ConnectedPile, SingleSectionPilesBesideAConnectedOne) {
  edit_cal("1.25 20.50 1000.0 16.0 12.0", "1.25 20.50 1000.0 16.0 16.0");
  edit_cal("1.25 25.50 1100.0 16.0 12.0", "1.25 25.50 1100.0 16.0 16.0");
  edit_cal("\n0 0 1 2 0.0 0.0 1 100.0 1\n", "\n0 0 1 2 0.0 0.0 1 35.0 1\n");
  run_pile_stage(1.0);
  const KuihanState state = analysed();
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    const StressEntry& a = state.kui_strs[0][i];
    const StressEntry& b = state.kui_strs[1][i];
    EXPECT_EQ(kek(i, "$軸方向力"), (std::vector<double>{a.n, b.n}));
    EXPECT_EQ(kek(i, "$軸方向圧縮"), (std::vector<double>{a.ratio, 1.0, b.ratio, 1.0}));
    EXPECT_EQ(kek(i, "$軸方向引っ張り"),
              (std::vector<double>{rounded(a.sigma_t / 1000.0, 6), a.sigma_ta / 1000.0,
                                   rounded(b.sigma_t / 1000.0, 6), b.sigma_ta / 1000.0}));
    EXPECT_TRUE(page_table(format("下杭[%2d列目]", i + 1)).empty());
    EXPECT_TRUE(page_table(format("連結杭[%2d列目]", i + 1)).empty());
  }
  EXPECT_FALSE(page_table("下杭[ 1列目]").empty());
  // Two empty lines before each pile's rows and one more before pile 1's lower section.
  const std::vector<std::string> rows =
      section("KUIHAN.SIK", "$ 杭の応力を求める ", "$  支持力に対する検討");
  EXPECT_EQ(std::count(rows.begin(), rows.end(), ""), 7);
}

}  // namespace connected_pile_test
