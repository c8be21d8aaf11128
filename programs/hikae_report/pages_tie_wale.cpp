/*
 * Writes the pages for the tie member and the wale: material, tension, diameter, stress and
 * capacity of the tie, then moment and stress of the wale. Each page function places a template
 * chosen by the number of load cases and fills its numbered fields from finished results; no
 * strength is calculated here. The functions share no state and depend only on their arguments,
 * but each appends to the same TextWriter, so the caller's order is the page order. Fields of the
 * second case are written only when there is one, because the one-case templates are separate
 * forms.
 */
#include "pages_tie_wale.h"

#include "report/page_data.h"
#include "verdict_fields.h"

namespace {

// Lines the templates place, two cases and one case.
constexpr int kTaizai1Lines = 13, kTaizai2Lines = 11;  // TAIZAI1, TAIZAI2
constexpr int kTaizai3Lines = 13, kTaizai4Lines = 9;   // TAIZAI3, TAIZAI4
// These counts are handed to kept_heading with the template of the same name, so a template that
// changes height needs its count changed too.
constexpr int kTairod3Lines = 16, kTairod4Lines = 12;  // TAIROD3, TAIROD4
constexpr int kTairod5Lines = 13, kTairod6Lines = 9;   // TAIROD5, TAIROD6

// Codes run from 1 to 6; any other gives nullptr, which the caller must test before printing.
const char* material_name(int tie_rod_material) {
  static const char* const kNames[] = {"SS400",       "SS490",       "高張力鋼490",
                                       "高張力鋼590", "高張力鋼690", "高張力鋼740"};
  if (tie_rod_material < 1 || tie_rod_material > 6) return nullptr;
  return kNames[tie_rod_material - 1];
}

// The corrosion allowance: rate, years and the allowance itself.
void corrosion_fields(TextWriter& out, double rate, int years, double corrosion) {
  // Fields 3 to 5 have the same meaning in the tie rod and the wale corrosion templates, so one of
  // those must be the template placed last when this runs.
  field_number(out, 3, 5, 3, rate);
  field_line(out, 4, format("%3d", years));
  field_number(out, 5, 5, 2, corrosion);
}

}  // namespace

// For an unknown kind the texts built from this simply lack their first word, so the tension
// heading becomes "の張力".
std::string kind_name(int tie_kind) {
  static const char* const kNames[] = {"タイロッド", "タイブル", "タイケーブル", "タイロープ"};
  return tie_kind >= 1 && tie_kind <= 4 ? kNames[tie_kind - 1] : "";
}

void page_tie_rod_material(TextWriter& out, const TieRodResult& r, int case_count,
                           int tie_rod_material) {
  placement_line(out, kSamePage, case_count == 1 ? "TAIROD2.PFM" : "TAIROD1.PFM");
  // An unknown material leaves field 0 unwritten, while the allowable stresses are still printed.
  if (const char* name = material_name(tie_rod_material)) field_line(out, 0, name);
  field_number(out, 1, 4, 0, r.sa1);
  if (case_count != 1) field_number(out, 2, 4, 0, r.sa2);
  // The corrosion block appears only for a positive allowance; at zero neither its template nor
  // its fields are written.
  if (r.corrosion > 0) {
    placement_line(out, kSamePage, "TAIRODFS.PFM");
    corrosion_fields(out, r.rate, r.years, r.corrosion);
  }
}

void page_tie_tension(TextWriter& out, int tie_kind, int case_count, double R1, double R2,
                      double spacing, double angle, double T1, double T2) {
  const std::string kind = kind_name(tie_kind);
  kept_heading(out, 1, kind + "の張力", case_count == 1 ? kTaizai2Lines : kTaizai1Lines);
  placement_line(out, kSamePage, case_count == 1 ? "TAIZAI2.PFM" : "TAIZAI1.PFM");
  // Fields 95 to 98 carry the captions, since one template serves every tie kind and the name has
  // to be put in at run time.
  field_line(out, 98, kind + "の張力(kN/本)");
  field_line(out, 97, kind + "位置の矢板の反力(kN/m)");
  field_line(out, 96, kind + "１本あたりの負担幅(m/本)");
  field_line(out, 95, kind + "の傾斜角(度)");
  field_number(out, 0, 8, 3, R1);
  if (case_count != 1) field_number(out, 1, 8, 3, R2);
  field_number(out, 2, 5, 2, spacing);
  field_number(out, 3, 6, 3, angle);
  field_number(out, 4, 8, 3, T1);
  if (case_count != 1) field_number(out, 5, 8, 3, T2);
}

void page_tie_rod_diameter(TextWriter& out, const TieRodResult& r, int case_count) {
  kept_heading(out, 1, "タイロッドの必要径", case_count == 1 ? kTairod4Lines : kTairod3Lines);
  if (case_count == 1)
    placement_line(out, kSamePage, "TAIROD4.PFM", "TAIROD4.PZK");
  else
    placement_line(out, kSamePage, "TAIROD3.PFM", "TAIROD3.PZK");
  field_number(out, 0, 8, 3, r.T1);
  field_number(out, 1, 4, 0, r.sa1);
  field_number(out, 2, 5, 2, r.corrosion);
  field_number(out, 3, 6, 2, r.d_req1);
  if (case_count != 1) {
    field_number(out, 4, 8, 3, r.T2);
    field_number(out, 5, 4, 0, r.sa2);
    field_number(out, 6, 6, 2, r.d_req2);
  }
  // The chosen diameter is common to both cases, so it stands outside the branch and keeps field 7
  // in either template.
  field_number(out, 7, 3, 0, r.D);
}

void page_tie_rod_stress(TextWriter& out, const TieRodResult& r, int case_count) {
  kept_heading(out, 1, "タイロッドの応力度", case_count == 1 ? kTairod6Lines : kTairod5Lines);
  placement_line(out, kSamePage, case_count == 1 ? "TAIROD6.PFM" : "TAIROD5.PFM");
  field_number(out, 0, 6, 2, r.D);
  field_number(out, 1, 6, 2, r.corrosion);
  field_number(out, 2, 8, 2, r.A);
  field_number(out, 3, 8, 3, r.T1);
  field_number(out, 4, 6, 0, r.sigma1);
  field_number(out, 6, 4, 0, r.sa1);
  // The verdict takes fields 5 and 7, which the numbers around it leave free; the second case does
  // the same with 10 and 12.
  verdict_fields(out, 5, 7, r.sigma1, r.sa1);
  if (case_count == 1) return;
  field_number(out, 8, 8, 3, r.T2);
  field_number(out, 9, 6, 0, r.sigma2);
  field_number(out, 11, 4, 0, r.sa2);
  verdict_fields(out, 10, 12, r.sigma2, r.sa2);
}

void page_tie_capacity(TextWriter& out, const TieMemberResult& r, int tie_kind, int case_count) {
  kept_heading(out, 1, "耐力のチェック", case_count == 1 ? kTaizai4Lines : kTaizai3Lines);
  placement_line(out, kSamePage, case_count == 1 ? "TAIZAI4.PFM" : "TAIZAI3.PFM");
  // kind_name already returns nothing outside 1 to 4, so this test only adds that kind 1 prints
  // the sentence without a name.
  const std::string kind = tie_kind >= 2 && tie_kind <= 4 ? kind_name(tie_kind) : "";
  field_line(out, 0, kind + "は、次のものを用いる");
  // Padded on the right to 20 characters; a longer name is not cut. The name has to end in a zero
  // character for %s.
  field_line(out, 1, format("%-20s", r.member_name.data()));
  // Tension and capacity are not in field order: 7 and 5 in the first case, 11 and 9 in the
  // second, each four higher.
  field_number(out, 7, 8, 3, r.T1);
  field_number(out, 5, 8, 3, r.Ta1);
  verdict_fields(out, 6, 8, r.T1, r.Ta1);
  if (case_count == 1) return;
  field_number(out, 11, 8, 3, r.T2);
  field_number(out, 9, 8, 3, r.Ta2);
  verdict_fields(out, 10, 12, r.T2, r.Ta2);
}

void page_wale_moment(TextWriter& out, const WaleResult& w, int tie_kind, int case_count) {
  const std::string kind = kind_name(tie_kind);
  heading_line(out, 1, "最大曲げモーメント");
  placement_line(out, kSamePage, case_count == 1 ? "HROKS2.PFM" : "HROKS1.PFM");
  field_line(out, 99, kind + " 1本に作用する張力(kN)");
  field_line(out, 98, kind + "の取付間隔(m)");
  field_number(out, 0, 8, 3, w.T1);
  field_number(out, 1, 6, 3, w.spacing);
  field_number(out, 2, 8, 3, w.M1);
  if (case_count == 1) return;
  field_number(out, 3, 8, 3, w.T2);
  field_number(out, 4, 8, 3, w.M2);
}

int wale_stress_keep(const WaleResult& w, int case_count) {
  // Must follow the same conditions as page_wale_stress, which places the corrosion template for a
  // positive allowance. One case without corrosion reserves 8 + 12 = 20 lines, two cases with it
  // 12 + 18 = 30.
  return (w.corrosion > 0 ? 12 : 8) + (case_count == 1 ? 12 : 18);
}

void page_wale_stress(TextWriter& out, const WaleResult& w, int case_count) {
  keep_lines(out, wale_stress_keep(w, case_count));
  heading_line(out, 1, "応力度");
  placement_line(out, kSamePage, "HROKSMDS.PFM");
  // Height and width print without decimals, the thicknesses with one: 200, 80, 7.5 and 11 give
  // "200 x 80 x 7.5 x 11.0".
  field_line(out, 0, format("%1.0lf x %1.0lf x %1.1lf x %1.1lf", w.H, w.B, w.t1, w.t2));
  field_line(out, 1, "SS400");
  if (w.corrosion > 0) {
    placement_line(out, kSamePage, "HROKSFSK.PFM");
    corrosion_fields(out, w.rate, w.years, w.corrosion);
  }
  // Field numbers count within the template placed last, so 3 and 5 can be used again after the
  // corrosion block. Placing this template earlier would send the corrosion values into its
  // fields.
  placement_line(out, kSamePage, case_count == 1 ? "HROKS4.PFM" : "HROKS3.PFM");
  field_number(out, 2, 6, 1, w.Z_eff);
  field_number(out, 3, 8, 3, w.M1);
  field_number(out, 5, 6, 1, w.sigma1);
  field_number(out, 6, 5, 1, w.sa1);
  verdict_fields(out, 7, 8, w.sigma1, w.sa1);
  if (case_count != 2) return;
  field_number(out, 9, 8, 3, w.M2);
  field_number(out, 11, 6, 1, w.sigma2);
  field_number(out, 12, 5, 1, w.sa2);
  verdict_fields(out, 13, 14, w.sigma2, w.sa2);
}
