// The anchorage pages of both methods against the values their blocks carry: every slot its own
// value, so that a field showing a neighbour, the other case or the other corrosion state fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "page_testing.h"
#include "pages_anchorage.h"
#include "pages_chang.h"
#include "pages_koken.h"
#include "tests/page_fields.h"

namespace {

// Slot (m, n): 10m + n + 0.5, apart from the integers of line 1 (two corrosion states, section
// 102, a steel sheet pile, no chart) and the service life (50); line 5, the section values
// printed whole, 1000n; line 7 the stresses 107, 507 (seismic) against 307, 407: the seismic
// check fails. Lines 9.5 and 9.6 of the 港研 block are EI × 10^4.
double v(int m, int n) {
  // Since n stops at 8, rows never overlap: v(6, 8) is 68.5 and v(7, 0) is 70.5. The half keeps
  // these values apart from the whole numbers set by hand.
  return 10.0 * m + n + 0.5;
}

AnchorageResult distinct_block(bool koken) {
  AnchorageResult b{};
  for (int m = 0; m < 14; ++m) {
    for (int n = 0; n < 9; ++n) b.v[m][n] = v(m, n);
  }
  // Replaces the whole row, so the 10.5 to 18.5 that the loop left there are gone too. Those
  // values would otherwise be read as flags.
  b.v[1] = {0, 0, 102, 0, 0, 0, 0, 0, 0};
  // Replaces 32.5 so that the years, printed without decimals, give exactly 50.
  b.v[3][2] = 50;
  // Starts at 1, so slot 5.0 keeps 50.5. Whole thousands lose nothing when printed without
  // decimals: slot 5.3 gives "3000".
  for (int n = 1; n <= 8; ++n) b.v[5][n] = 1000.0 * n;
  // A stress and its limit lie two slots apart: 7.1 = 107 against 7.3 = 307 passes, 7.2 = 507
  // against 7.4 = 407 does not. One block thus reaches both the OK and the OUT branch of the
  // verdict.
  b.v[7][1] = 107;
  b.v[7][2] = 507;
  b.v[7][3] = 307;
  b.v[7][4] = 407;
  // Only the 港研 pages take these two slots as stiffness. Chang's length page prints 9.5 as an
  // ordinary value and expects 95.5, so the override must not reach that block.
  if (koken) {
    b.v[9][5] = 141120;
    b.v[9][6] = 127008;
  }
  std::snprintf(b.section_name, sizeof b.section_name, "%s", "SP-III");
  return b;
}

// Formats the expected text with printf rules, so a half at the last place is rounded here by the
// library and not by hand: slot 11.3 holds 113.5 and s(11, 3, 0) gives "114".
std::string s(double value, int places) {
  char t[40];
  std::snprintf(t, sizeof t, "%.*f", places, value);
  return t;
}

// Three integers name a slot and its decimals, while two arguments give a value directly. s(2, 1,
// 2) is "21.50", and s(100 * v(6, 1), 0) is "6150".
std::string s(int m, int n, int places) {
  return s(v(m, n), places);
}

}  // namespace

// Each expected row gives the placement line, which occurrence of that placement is meant (from
// 0), the field number and the text. The pages go to one writer in sequence, so occurrences are
// counted over all of them.
TEST(AnchoragePageFields, SectionCorrosionAndWidths) {
  const AnchorageResult block = distinct_block(false);
  const AnchorageView b{block, false};
  const auto lines = written([&](TextWriter& out) {
    page_anchor_conditions(out, b);
    pages_anchor_section(out, b, 2);
    pages_effective_width(out, b);
  });
  const char* z = "$0  HKE_FZ.PFM";
  const char* y = "$0  HKE_YK.PFM";
  expect_fields(lines, {{"$0  HKEJKN.PFM", 0, 0, s(2, 1, 2)},
                        {"$0  HKEJKN.PFM", 0, 1, s(2, 2, 2)},
                        {"$0  HKEJKN.PFM", 0, 2, s(2, 3, 2)},
                        {"$0  HKEKOU.PFM", 0, 0, "SP-III"},
                        {"$0  HKEKOU.PFM", 0, 1, "3000"},
                        {"$0  HKEKOU.PFM", 0, 2, "1000"},
                        {"$0  HKEKOU.PFM", 0, 4, s(11, 3, 0)},
                        {z, 0, 98, s(100 * v(6, 1), 0)},
                        {z, 0, 97, s(6, 1, 2)},
                        {z, 0, 5, "3000"},
                        {z, 0, 6, "1000"},
                        {z, 0, 0, "50"},
                        {z, 0, 1, s(3, 1, 3)},
                        {z, 0, 2, s(3, 3, 3)},
                        {z, 0, 3, "7000"},
                        {z, 0, 4, "5000"},
                        {z, 0, 7, s(7, 5, 1)},  // Chang's reduction C7.5
                        {y, 0, 98, s(12, 3, 1)},
                        {y, 0, 3, "3000"},
                        {y, 0, 4, "1000"},
                        {y, 0, 5, "4000"},
                        {y, 0, 6, "2000"},
                        {y, 1, 98, s(12, 4, 1)},
                        {y, 1, 3, "7000"},
                        {y, 1, 4, "5000"},
                        {y, 1, 5, "8000"},
                        {y, 1, 6, "6000"}});
}

TEST(AnchoragePageFields, Chang) {
  const AnchorageResult block = distinct_block(false);
  const AnchorageView b{block, false};
  const auto lines = written([&](TextWriter& out) {
    pages_chang_stiffness(out, b);
    // The moment pages run in form 1 and the displacement pages below in form 2, so the placements
    // to look for are CYANMO21 and CYANMO22 but CYANY042. Changing a form here means changing the
    // names in the expected rows.
    pages_chang_moment(out, b, 1, 2);
    page_chang_length(out, b);
    pages_chang_displacement(out, b, 2, 2);
  });
  const char* k = "$0  CYAN2.PFM       CYAN2.PZK";
  const char* m = "$0  CYANMO22.PFM";
  const char* c = "$0  CYANMO52.PFM";
  const char* l = "$0  CYANLEN.PFM";
  const char* y = "$0  CYANY042.PFM";
  // The two CYAN2 placements are the two corrosion states: 4000 with width 6.2, then 8000 with
  // width 6.3. CYANMO51 and CYANMO52 are the normal and the seismic stress check, which must end
  // in opposite verdicts.
  expect_fields(lines, {{k, 0, 98, s(11, 4, 1)},
                        {k, 0, 96, s(100 * v(12, 1), 2)},
                        {k, 0, 0, s(2, 4, 2)},
                        {k, 0, 1, "4000"},
                        {k, 0, 2, s(6, 2, 3)},
                        {k, 1, 96, s(100 * v(12, 2), 2)},
                        {k, 1, 1, "8000"},
                        {k, 1, 2, s(6, 3, 3)},
                        {"$0  CYANMO21.PFM", 0, 3, s(6, 4, 3)},
                        {m, 0, 0, s(3, 6, 3)},
                        {m, 0, 2, s(6, 3, 3)},
                        {m, 0, 3, s(6, 5, 3)},
                        {"$0  CYANMO51.PFM", 0, 7, "107"},
                        {"$0  CYANMO51.PFM", 0, 8, "307"},
                        {"$0  CYANMO51.PFM", 0, 9, "≦"},
                        {"$0  CYANMO51.PFM", 0, 10, "OK"},
                        {c, 0, 4, s(6, 5, 3)},
                        {c, 0, 6, "6000"},
                        {c, 0, 7, "507"},
                        {c, 0, 8, "407"},
                        {c, 0, 9, "＞"},
                        {c, 0, 10, "OUT"},
                        {l, 0, 0, s(6, 2, 3)},
                        {l, 0, 2, s(9, 3, 3)},
                        {l, 0, 3, s(9, 2, 3)},
                        {l, 0, 5, s(9, 4, 3)},
                        {l, 0, 6, s(9, 5, 3)},
                        {l, 0, 7, s(10, 1, 3)},
                        {l, 0, 8, s(10, 2, 3)},
                        {l, 0, 9, s(10, 3, 3)},
                        {y, 0, 0, s(3, 6, 3)},
                        {y, 0, 2, "8000"},
                        {y, 0, 3, s(6, 3, 3)},
                        {y, 0, 4, s(10, 5, 3)},
                        {y, 0, 5, s(2, 3, 3)}});
}

// EI of the state after corrosion: 127008 × 10^6 / 10^10.
TEST(AnchoragePageFields, Koken) {
  // The flag puts 141120 and 127008 into slots 9.5 and 9.6. Divided by 10^4 they print as 14.112
  // and, rounded from 12.7008, as 12.701.
  const AnchorageResult block = distinct_block(true);
  const AnchorageView b{block, true};
  const auto lines = written([&](TextWriter& out) {
    pages_koken_basis(out, b, 2, false);
    pages_koken_moment(out, b, 2, 2);
    pages_koken_length(out, b, 2, 2);
    pages_koken_displacement(out, b, 2, 2);
    pages_koken_stress(out, b, 2);
    pages_koken_displacement_detail(out, b, 2);
  });
  const char* e = "$0  HKEJYO1.PFM";
  const char* m = "$0  HKKKNMO3.PFM";
  const char* n = "$0  HKKKNLNB.PFM";
  const char* y = "$0  HKKKNY03.PFM";
  // The moment and displacement pages must use the corroded section (12.701 with width 6.3), the
  // length page the section before corrosion (14.112 with width 6.2). Mixing up the states fails
  // at once. Slot 9.2 appears on the length page in two scales, as 9250.0 in field 4 and as 92.500
  // in field 5.
  expect_fields(lines, {{e, 0, 0, "4000"},
                        {e, 0, 1, "14.112"},
                        {e, 0, 96, s(100 * v(13, 1), 2)},
                        {e, 0, 4, s(2, 4, 4)},
                        {e, 0, 5, s(6, 2, 3)},
                        {e, 1, 0, "8000"},
                        {e, 1, 1, "12.701"},
                        {e, 1, 96, s(100 * v(13, 2), 2)},
                        {e, 1, 5, s(6, 3, 3)},
                        {m, 0, 0, s(3, 6, 3)},
                        {m, 0, 1, "12.701"},
                        {m, 0, 2, s(6, 3, 3)},
                        {m, 0, 4, s(6, 5, 3)},
                        {"$0  HKKKNMO5.PFM", 0, 7, "507"},
                        {"$0  HKKKNMO5.PFM", 0, 10, "OUT"},
                        {n, 0, 0, s(3, 6, 3)},
                        {n, 0, 1, "14.112"},
                        {n, 0, 2, s(6, 2, 3)},
                        {n, 0, 4, s(100 * v(9, 2), 1)},
                        {n, 0, 5, s(9, 2, 3)},
                        {"$0  HKKKNLN3.PFM", 0, 0, s(9, 1, 3)},
                        {"$0  HKKKNLN3.PFM", 0, 1, s(9, 2, 3)},
                        {"$0  HKKKNLN3.PFM", 0, 2, "＜"},
                        {"$0  HKKKNLN3.PFM", 0, 3, s(9, 3, 3)},
                        {"$0  HKKKNLN3.PFM", 0, 4, s(9, 4, 3)},
                        {"$0  HKKKNLN5.PFM", 0, 0, s(10, 1, 3)},
                        {"$0  HKKKNLN5.PFM", 0, 3, s(10, 4, 3)},
                        {"$0  HKKKNLN6.PFM", 0, 2, s(11, 3, 3)},
                        {y, 0, 0, s(3, 6, 3)},
                        {y, 0, 1, "12.701"},
                        {y, 0, 2, s(6, 3, 3)},
                        {y, 0, 4, s(11, 5, 3)},
                        {"$0  K_ORYK3.PFM", 0, 0, s(6, 5, 3)},
                        {"$0  K_ORYK3.PFM", 0, 2, "507"},
                        {"$0  K_ORYK3.PFM", 0, 3, "407"},
                        {"$0  K_ORYK3.PFM", 0, 5, "OUT"},
                        {"$0  K_ORYK2.PFM", 0, 5, "OK"},
                        {"$0  K_HENI3.PFM", 0, 1, s(11, 5, 3)}});
}

// The detail pages read D m.n of the case (distinct by the fixture's D m.n = m + n/100) and the
// block's own slots.
TEST(AnchoragePageFields, KokenDetail) {
  const AnchorageResult block = distinct_block(true);
  const AnchorageView b{block, true};
  // Both halves start at zero and each gets only its own lines: 0 to 5 go to the first, 6 to 13 to
  // the second. A page that looks in the wrong half therefore prints 0.000 instead of a plausible
  // number.
  KokenDetailLines first{}, second{};
  for (int m = 0; m < 14; ++m) {
    for (int n = 0; n < 9; ++n) (m <= 5 ? first : second).d[m][n] = m + n / 100.0;
  }
  const KokenCaseView d{first, second};
  const auto lines = written([&](TextWriter& out) {
    page_koken2(out, b, d, 1, 2);
    page_koken4(out, d, 1, 2);
    page_koken8(out, d, 1);
  });
  const char* k2 = "$0  KOKEN2.PFM";
  const char* k4 = "$0  KOKEN4.PFM";
  const char* k8 = "$0  KOKEN8.PFM";
  // KOKEN2 takes fields 1 to 3 from the block and the rest from the detail lines, while KOKEN4 and
  // KOKEN8 are handed the detail lines alone. One D slot may recur: D 6.2 is field 7 of KOKEN2,
  // field 4 of KOKEN4 and field 5 of KOKEN8. D 12.4 holds 12.04 and is printed times 100, hence
  // "1204.0".
  expect_fields(lines, {{k2, 0, 1, s(100 * v(2, 3), 1)},
                        {k2, 0, 2, "12.701"},
                        {k2, 0, 3, s(6, 3, 3)},
                        {k2, 0, 4, "6.010"},
                        {k2, 0, 5, "6.040"},
                        {k2, 0, 6, "7.020"},
                        {k2, 0, 7, "6.020"},
                        {k2, 0, 8, "6.060"},
                        {k2, 0, 9, "7.040"},
                        {k4, 0, 4, "6.020"},
                        {k4, 0, 5, "6.060"},
                        {k4, 0, 6, "7.040"},
                        {k4, 0, 7, "7.060"},
                        {k4, 0, 8, "7.080"},
                        {k4, 0, 9, "8.040"},
                        {k4, 0, 10, "8.020"},
                        {k8, 0, 0, "8.060"},
                        {k8, 0, 1, "7.080"},
                        {k8, 0, 2, "10.020"},
                        {k8, 0, 3, "12.020"},
                        {k8, 0, 4, "8.080"},
                        {k8, 0, 5, "6.020"},
                        {k8, 0, 6, "10.040"},
                        {k8, 0, 7, "1204.0"},
                        {k8, 0, 8, "9.060"},
                        {k8, 0, 9, "8.020"},
                        {k8, 0, 10, "11.020"},
                        {k8, 0, 11, "13.020"}});
}
