// The sheet-pile determination pages against the values their records carry: each case's value
// apart from the other's, the seismic checks failing where the normal ones pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pages_determination.h"
#include "tests/job_dir.h"
#include "tests/page_fields.h"

namespace {

// Runs the page writers against a file in a temporary job directory and returns its lines. The
// writer is closed before the file is read back, so that no buffered output is missing, and dir is
// declared first so that it outlives out.
std::vector<std::string> determination_lines(const std::function<void(TextWriter&)>& write) {
  TempJobDir dir;
  TextWriter out;
  out.create("T.PDT");
  write(out);
  out.close();
  return lines_of(read_job_file("T.PDT"));
}

// The paired values differ between the normal and the seismic case, so a page that reads the wrong
// case prints a number the tests reject. The figures are made up to be told apart and need not
// agree with each other as a real design would.
SheetPileStress distinct_stress() {
  SheetPileStress l;
  l.embed_length = {6.25, 7.75};
  l.length_terms = {{{-10.5, -16.75, 0.0}, {-11.5, -19.25, 0.0}}};
  l.pile_length_terms = {1.25, -17.75, 0.5, 19.0, 19.5};
  l.toe_terms = {1.125, 20.5, -19.375};
  // The normal moment is negative here, yet expected as 350.500: the stress page shows the
  // magnitude.
  l.max_moment = {-350.5, 420.5};
  l.rate_sea = 0.3;
  l.rate_land = 0.02;
  l.service_life = 50;
  l.side_flag = {0, 1};  // the seismic record's flag: t1 from the land side
  l.allowance_t1 = {1.25, 1.75};
  l.allowance_t2 = {0.05, 0.15};
  l.section_name = "SP-IV";
  l.i_before = 38600.0;
  l.z_before = 2270.0;
  l.i_after = 31000.0;
  l.z_after = 1820.0;
  // Kept 10 away from z_after, so field 9 of YAITA_EY.PFM, expected as 1820, shows which of the
  // two was printed.
  l.z_chart = 1830.0;
  l.residual_ratio = {0.75, 0.85};
  l.sigma = {160.5, 290.5};
  l.sigma_a = {180.5, 270.5};
  l.alpha = {0.65, 0.8};
  l.young_modulus = 200.5;
  // The last three numbers of an entry are Ma, Mp and their quotient: 760.5 / 500.5 gives 1.52 and
  // 730.5 / 600.5 gives 1.22.
  l.balance = {{{500.5, 760.5, -14.25, 1.52}, {600.5, 730.5, -15.25, 1.22}}};
  return l;
}

// rho and omega differ from check_rho and check_omega, 0.052 against 0.051 in the normal case, so
// the embedment and moment forms cannot swap these values unnoticed.
RoweCorrection distinct_rowe() {
  RoweCorrection m;
  m.young_modulus = 200.5;
  // i_check is expected on the embedment check and the normal moment form, i_seismic on the
  // seismic moment and tie forms.
  m.i_check = 38600.0;
  m.i_seismic = 31000.0;
  m.lh = 8.5;
  m.ht = {14.25, 14.75};
  m.rho = {0.052, 0.062};
  m.omega = {1.12, 1.22};
  m.tf_tt = {0.9125, 0.8875};
  m.mf_mt = {0.8125, 0.7875};
  m.mf = {245.5, 276.5};
  m.tf = {92.5, 107.5};
  m.mt = {301.5, 351.5};
  m.tt = {101.5, 121.5};
  m.check_verdict = {1, 2};
  m.check_rho = {0.051, 0.061};
  m.check_omega = {1.15, 1.25};
  // The normal 0.4125 clears its bound 0.4, while the seismic 0.3875 misses 0.45; check_verdict
  // differs between the cases to match.
  m.df_ht_bound = {0.4, 0.45};
  m.df_ht = {0.4125, 0.3875};
  m.df = {5.875, 5.625};
  // 0.45 · 14.75 would be 6.6375, so the expected 6.375 shows that the page prints this member and
  // does not work the length out again.
  m.rowe_length = {6.125, 6.375};
  return m;
}

}  // namespace

// Residual chart 1 with protection: the ratio fields and the protection's years and rate.
TEST(DeterminationPageFields, SectionAndCorrosion) {
  NeireSikHeader h;
  h.case_count = 2;
  h.residual_chart = 1;
  h.corrosion_protection = 2;
  h.protection_years = 20;
  h.protection_rate = 0.9;
  const SheetPileStress l = distinct_stress();
  const auto lines = determination_lines([&](TextWriter& out) { pages_section(out, l, h); });
  const char* y = "$0  YAITA.PFM";
  const char* e = "$0  YAITA_EY.PFM";
  // YAITA_EY.PFM takes the seismic entries of the paired members, such as 1.75, 0.15 and 0.80.
  // Because the seismic side flag is 1, fields 3 and 4 show the land rate before the sea rate, the
  // reverse of fields 1 and 2. The residual ratio appears twice, as 85 and as 0.85.
  expect_fields(lines,
                {{y, 0, 0, "SP-IV"}, {y, 0, 1, "38600"}, {y, 0, 2, "2270"},   {y, 0, 4, "200.5"},
                 {e, 0, 98, "85"},   {e, 0, 97, "0.85"}, {e, 0, 96, "20"},    {e, 0, 95, "0.90"},
                 {e, 0, 0, "50"},    {e, 0, 1, "0.300"}, {e, 0, 2, "0.020"},  {e, 0, 3, "0.020"},
                 {e, 0, 4, "0.300"}, {e, 0, 5, "1.75"},  {e, 0, 6, "0.15"},   {e, 0, 7, "0.80"},
                 {e, 0, 8, "31000"}, {e, 0, 9, "1820"},  {e, 0, 10, "38600"}, {e, 0, 11, "2270"}});
}

// Required factors 1.5 and 1.3: the seismic balance 1.22 falls short, and so does its stress.
TEST(DeterminationPageFields, LengthsSafetyAndStress) {
  NeireSikHeader h;
  h.case_count = 2;
  h.embedment_method = 1;
  const SheetPileStress l = distinct_stress();
  // The four page groups share one file, so forms are told apart by their placement line and,
  // where a form repeats, by the second number of each expectation.
  const auto lines = determination_lines([&](TextWriter& out) {
    pages_embedment_length(out, l, h);
    pages_pile_length(out, l);
    pages_safety_factor(out, l, {1.5, 1.3}, 2);
    pages_stress(out, l, 2);
  });
  const char* n = "$0  YIT_NEF1.PFM";
  const char* a = "$0  YIT_NEI2.PFM";
  const char* p = "$0  YIT_NEI3.PFM";
  const char* t = "$0  YIT_NEI4.PFM";
  const char* f2 = "$0  Y_FRE_F2.PFM";
  const char* f3 = "$0  Y_FRE_F3.PFM";
  // The embedment form prints the sign apart from the number: -10.500, + and 16.750 give 6.250.
  // YIT_NEI2.PFM then compares the two lengths and keeps the longer, 7.750. A stress of 160.5
  // against 180.5 passes and 290.5 against 270.5 fails, each on its own form. The stress printed
  // is the recorded one, since 350.5 · 1000 / 1820 would be 192.6.
  expect_fields(lines, {{n, 0, 0, "-10.500"},
                        {n, 0, 3, "+"},
                        {n, 0, 1, "16.750"},
                        {n, 0, 4, "-11.500"},
                        {n, 0, 7, "+"},
                        {n, 0, 5, "19.250"},
                        {n, 0, 2, "6.250"},
                        {n, 0, 6, "7.750"},
                        {a, 0, 0, "6.250"},
                        {a, 0, 1, "7.750"},
                        {a, 0, 2, "＜"},
                        {a, 0, 3, "7.750"},
                        {p, 0, 0, "1.250"},
                        {p, 0, 1, "-17.750"},
                        {p, 0, 2, "0.500"},
                        {p, 0, 3, "19.000"},
                        {p, 0, 4, "19.500"},
                        {t, 0, 0, "1.125"},
                        {t, 0, 1, "20.500"},
                        {t, 0, 2, "-19.375"},
                        {f2, 0, 0, "-14.25"},
                        {f2, 0, 1, "500.500"},
                        {f2, 0, 2, "760.500"},
                        {f2, 1, 0, "-15.25"},
                        {f2, 1, 1, "600.500"},
                        {f2, 1, 2, "730.500"},
                        {f3, 0, 1, "500.500"},
                        {f3, 0, 2, "760.500"},
                        {f3, 0, 3, "1.52"},
                        {f3, 0, 4, "1.5"},
                        {f3, 0, 5, "≧"},
                        {f3, 0, 6, "OK"},
                        {f3, 1, 1, "600.500"},
                        {f3, 1, 2, "730.500"},
                        {f3, 1, 3, "1.22"},
                        {f3, 1, 4, "1.3"},
                        {f3, 1, 5, "＜"},
                        {f3, 1, 6, "OUT"},
                        {"$0  Y_ORYK2.PFM", 0, 0, "350.500"},
                        {"$0  Y_ORYK2.PFM", 0, 1, "1820"},
                        {"$0  Y_ORYK2.PFM", 0, 2, "160.5"},
                        {"$0  Y_ORYK2.PFM", 0, 3, "180.5"},
                        {"$0  Y_ORYK2.PFM", 0, 4, "≦"},
                        {"$0  Y_ORYK2.PFM", 0, 5, "OK"},
                        {"$0  Y_ORYK3.PFM", 0, 0, "420.500"},
                        {"$0  Y_ORYK3.PFM", 0, 2, "290.5"},
                        {"$0  Y_ORYK3.PFM", 0, 3, "270.5"},
                        {"$0  Y_ORYK3.PFM", 0, 4, "＞"},
                        {"$0  Y_ORYK3.PFM", 0, 5, "OUT"}});
}

// The normal case satisfies Rowe's check, the seismic one does not and takes Rowe's length.
TEST(DeterminationPageFields, Rowe) {
  const RoweCorrection m = distinct_rowe();
  const auto lines = determination_lines([&](TextWriter& out) {
    pages_rowe_embedment(out, m, 2);
    pages_rowe_moment(out, m, 2);
    pages_rowe_tie(out, m, 2);
  });
  const char* e = "$0  ROW_NE3.PFM";
  const char* r = "$0  ROW_NE2.PFM";
  const char* mf = "$0  ROW_MF2.PFM";
  const char* tf = "$0  ROW_TF2.PFM";
  // ROW_NE2.PFM carries the seismic values at its first occurrence, because the normal case has
  // passed and takes no Rowe length there. YIT_NEI2.PFM still shows both recorded lengths. The
  // moment and tie forms repeat per case, and their results are the recorded ones: 301.5 · 0.8125
  // would print as 244.969, not 245.500.
  expect_fields(lines, {{e, 0, 0, "8.5"},
                        {e, 0, 1, "5.875"},
                        {e, 0, 2, "14.250"},
                        {e, 0, 3, "200.5"},
                        {e, 0, 4, "38600"},
                        {e, 0, 5, "0.051"},
                        {e, 0, 6, "1.150"},
                        {e, 0, 7, "0.4125"},
                        {e, 0, 8, "0.4000"},
                        {e, 0, 9, "≧"},
                        {e, 0, 10, "OK"},
                        {e, 1, 1, "5.625"},
                        {e, 1, 2, "14.750"},
                        {e, 1, 5, "0.061"},
                        {e, 1, 6, "1.250"},
                        {e, 1, 7, "0.3875"},
                        {e, 1, 8, "0.4500"},
                        {e, 1, 9, "＜"},
                        {e, 1, 10, "OUT"},
                        {r, 0, 0, "0.4500"},
                        {r, 0, 1, "14.750"},
                        {r, 0, 2, "6.375"},
                        {"$0  YIT_NEI2.PFM", 0, 0, "6.125"},
                        {"$0  YIT_NEI2.PFM", 0, 1, "6.375"},
                        {mf, 0, 1, "301.500"},
                        {mf, 0, 4, "38600"},
                        {mf, 0, 5, "0.052"},
                        {mf, 0, 6, "1.120"},
                        {mf, 0, 8, "0.8125"},
                        {mf, 0, 9, "245.500"},
                        {mf, 1, 1, "351.500"},
                        {mf, 1, 4, "31000"},
                        {mf, 1, 5, "0.062"},
                        {mf, 1, 6, "1.220"},
                        {mf, 1, 8, "0.7875"},
                        {mf, 1, 9, "276.500"},
                        {tf, 0, 1, "101.500"},
                        {tf, 0, 8, "0.9125"},
                        {tf, 0, 9, "92.500"},
                        {tf, 1, 1, "121.500"},
                        {tf, 1, 4, "31000"},
                        {tf, 1, 8, "0.8875"},
                        {tf, 1, 9, "107.500"}});
}
