// The tie-member and wale page groups against the values their records carry: every slot its
// own value, the normal case within its allowance and the seismic one beyond it (or the other way
// round), so that a field of the other case or a turned verdict shows.
#include "pages_tie_wale.h"

#include <gtest/gtest.h>

#include "page_testing.h"
#include "tests/page_fields.h"

namespace {

// The numbers are picked to print exactly at the decimals of the pages, such as 101.5 as "101.500"
// and 31.25 as "31.25", so no expected text rests on rounding. The braces zero whatever member is
// not set.
TieRodResult tie_rod() {
  TieRodResult r{};
  r.years = 7;
  r.rate = 0.031;
  r.corrosion = 1.55;
  r.R1 = 101.5;
  r.R2 = 102.5;
  r.spacing = 1.75;
  r.angle = 2.5;
  r.T1 = 201.5;
  r.T2 = 202.5;
  r.sa1 = 130.0;
  r.sa2 = 195.0;
  r.d_req1 = 31.25;
  r.d_req2 = 32.75;
  r.D = 36.0;
  r.A = 707.5;
  r.sigma1 = 140.0;  // over 130: OUT
  r.sigma2 = 180.0;  // within 195: OK
  return r;
}

WaleResult wale() {
  WaleResult w{};
  w.years = 9;
  w.spacing = 1.625;
  w.rate = 0.02;
  w.corrosion = 2.25;
  w.T1 = 301.5;
  w.T2 = 302.5;
  w.M1 = 41.5;
  w.M2 = 42.5;
  w.sa1 = 140.0;
  w.sa2 = 210.0;
  w.H = 300.0;
  w.B = 90.0;
  w.t1 = 9.0;
  w.t2 = 13.0;
  w.Z_eff = 810.5;
  w.sigma1 = 120.5;  // OK
  w.sigma2 = 220.5;  // OUT
  return w;
}

}  // namespace

TEST(TieWalePageFields, TieRod) {
  const TieRodResult r = tie_rod();
  // All four pages go to one output, so a field is found by its template line first and its slot
  // second.
  const auto lines = written([&](TextWriter& out) {
    page_tie_rod_material(out, r, 2, 1);
    // This page takes loose numbers instead of the record, so their order in the call matters:
    // both R before the spacing and angle, both T last.
    page_tie_tension(out, 1, 2, r.R1, r.R2, r.spacing, r.angle, r.T1, r.T2);
    page_tie_rod_diameter(out, r, 2);
    page_tie_rod_stress(out, r, 2);
  });
  // These two templates stand on one line of the page data, so the key has to be the whole line
  // with its blanks.
  const char* d = "$0  TAIROD3.PFM     TAIROD3.PZK";
  const char* s = "$0  TAIROD5.PFM";
  // One value can print differently on each template: D is "36" under TAIROD3 and "36.00" under
  // TAIROD5. In the stress table 140 against 130 gives ＞ and OUT, 180 against 195 gives ≦ and OK.
  expect_fields(lines, {{"$0  TAIROD1.PFM", 0, 0, "SS400"},
                        {"$0  TAIROD1.PFM", 0, 1, "130"},
                        {"$0  TAIROD1.PFM", 0, 2, "195"},
                        {"$0  TAIRODFS.PFM", 0, 3, "0.031"},
                        {"$0  TAIRODFS.PFM", 0, 4, "7"},
                        {"$0  TAIRODFS.PFM", 0, 5, "1.55"},
                        {"$0  TAIZAI1.PFM", 0, 0, "101.500"},
                        {"$0  TAIZAI1.PFM", 0, 1, "102.500"},
                        {"$0  TAIZAI1.PFM", 0, 2, "1.75"},
                        {"$0  TAIZAI1.PFM", 0, 3, "2.500"},
                        {"$0  TAIZAI1.PFM", 0, 4, "201.500"},
                        {"$0  TAIZAI1.PFM", 0, 5, "202.500"},
                        {d, 0, 0, "201.500"},
                        {d, 0, 1, "130"},
                        {d, 0, 2, "1.55"},
                        {d, 0, 3, "31.25"},
                        {d, 0, 4, "202.500"},
                        {d, 0, 5, "195"},
                        {d, 0, 6, "32.75"},
                        {d, 0, 7, "36"},
                        {s, 0, 0, "36.00"},
                        {s, 0, 1, "1.55"},
                        {s, 0, 2, "707.50"},
                        {s, 0, 3, "201.500"},
                        {s, 0, 4, "140"},
                        {s, 0, 5, "＞"},
                        {s, 0, 6, "130"},
                        {s, 0, 7, "OUT"},
                        {s, 0, 8, "202.500"},
                        {s, 0, 9, "180"},
                        {s, 0, 10, "≦"},
                        {s, 0, 11, "195"},
                        {s, 0, 12, "OK"}});
}

TEST(TieWalePageFields, TieMemberAndWale) {
  // Only the two tensions and the two allowable tensions are set. The other members stay zero and
  // no expectation below names their slots.
  TieMemberResult m{};
  m.T1 = 201.5;
  m.T2 = 202.5;
  m.Ta1 = 250.5;  // T1 within: OK
  m.Ta2 = 200.5;  // T2 beyond: OUT
  const auto tie = written([&](TextWriter& out) { page_tie_capacity(out, m, 2, 2); });
  const char* c = "$0  TAIZAI3.PFM";
  // The allowable tension comes before the tension, yet the sign is that of the tension against
  // the allowable: 201.5 against 250.5 gives ≦, 202.5 against 200.5 gives ＞.
  expect_fields(tie, {{c, 0, 5, "250.500"},
                      {c, 0, 6, "≦"},
                      {c, 0, 7, "201.500"},
                      {c, 0, 8, "OK"},
                      {c, 0, 9, "200.500"},
                      {c, 0, 10, "＞"},
                      {c, 0, 11, "202.500"},
                      {c, 0, 12, "OUT"}});

  const WaleResult w = wale();
  const auto lines = written([&](TextWriter& out) {
    page_wale_moment(out, w, 1, 2);
    page_wale_stress(out, w, 2);
  });
  const char* h = "$0  HROKS3.PFM";
  // Stresses and allowable stresses of the wale carry one decimal, unlike the whole numbers of the
  // tie rod. The section text prints H and B whole and both thicknesses with one decimal. Slots
  // left out of the list, such as 4 and 10 of HROKS3, have no expectation.
  expect_fields(lines, {{"$0  HROKS1.PFM", 0, 0, "301.500"},
                        {"$0  HROKS1.PFM", 0, 1, "1.625"},
                        {"$0  HROKS1.PFM", 0, 2, "41.500"},
                        {"$0  HROKS1.PFM", 0, 3, "302.500"},
                        {"$0  HROKS1.PFM", 0, 4, "42.500"},
                        {"$0  HROKSMDS.PFM", 0, 0, "300 x 90 x 9.0 x 13.0"},
                        {"$0  HROKSFSK.PFM", 0, 3, "0.020"},
                        {"$0  HROKSFSK.PFM", 0, 4, "9"},
                        {"$0  HROKSFSK.PFM", 0, 5, "2.25"},
                        {h, 0, 2, "810.5"},
                        {h, 0, 3, "41.500"},
                        {h, 0, 5, "120.5"},
                        {h, 0, 6, "140.0"},
                        {h, 0, 7, "≦"},
                        {h, 0, 8, "OK"},
                        {h, 0, 9, "42.500"},
                        {h, 0, 11, "220.5"},
                        {h, 0, 12, "210.0"},
                        {h, 0, 13, "＞"},
                        {h, 0, 14, "OUT"}});
}
