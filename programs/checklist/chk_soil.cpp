/*
 * Lists the soil constants as check-list pages @-20 (active side), @-21 (passive side) and @-22
 * (pile calculation). The active and pile pages share layer_table and the legend, while the
 * passive page has fewer columns and reuses just layer_start. Columns that do not apply to a layer
 * are filled with dashes, so that the later ones keep their place.
 */
#include <algorithm>
#include <vector>

#include "chk_page.h"
#include "chk_pages.h"
#include "switches.h"

namespace {

// One blank less between K and FSW than the row pieces would give: so the row ends in the page's
// 84th column, not its 85th.
const char kHeader[] =
    " NO  標  高    γ      γt    φ　　  C0         K    FSW SW  N値     K値      E0\n"
    "       (m)  (kN/m$U3$Z) (kN/m$U3$Z)  (度)  (kN/m$U2$Z)                    (回)\n";

// Explains the FSW and SW codes that layer_row prints as bare numbers; the SW codes 1 and 5 also
// decide which of its last two columns holds a value.
const char kLegend[] =
    "\n"
    "FSW:負の周面摩擦SW  1.作用しない\n"
    "                    2.作用する\n"
    "                    3.支持地盤\n"
    "\n"
    "SW :K値の計算方法   1.K値直接入力\n"
    "                    2.K=1500N\n"
    "                    3.N値->K値(横山の図)\n"
    "                    4.N値->K値(道路橋示方書)\n"
    "                    5.E0->K値(道路橋示方書)\n"
    "                    6.粘性土 qu->N->K値\n";

// Number, level, γ (in the page's own format), γt and φ: the start of every layer row.
void layer_start(TextWriter& out, int number, const CalRecord& layer, const char* gamma_format) {
  out.printf(" %2d  %6.2lf  ", number, layer.real(1));
  // The caller's text is used as the printf format, so it must take exactly one double. Both
  // formats in use are 6 wide, with 2 or 3 decimals, which keeps the columns aligned.
  out.printf(gamma_format, layer.real(2));
  out.printf("%6.3lf  %4.1lf  ", layer.real(3), layer.real(5));
}

void layer_row(TextWriter& out, int number, const CalSoilLayer& l, const char* gamma_format) {
  layer_start(out, number, l.layer, gamma_format);
  // A layer with a friction angle is listed as sand, without C0 and K; φ = 0 shows both.
  if (l.layer.real(5) > 0.0) {
    out.write("────  ──── ");
  } else {
    out.printf("%8.3lf  %8.3lf ", l.layer.real(6), l.layer.real(7));
  }
  const CalRecord& c = l.constants;
  out.printf("%2d  %2d  %4.1lf ", c.integer(1), c.integer(2), c.real(3));
  // K is shown when it is entered directly (1) and E0 when K is derived from it (5). The other
  // methods start from the N value already printed, so both columns stay dashed.
  if (c.integer(2) == 1) {
    out.printf("%8.1lf ────\n", c.real(4));
  } else if (c.integer(2) == 5) {
    out.printf("──── %8.1lf\n", c.real(5));
  } else {
    out.write("──── ────\n");
  }
}

void layer_table(TextWriter& out, const std::vector<CalSoilLayer>& layers,
                 const char* gamma_format) {
  out.write(kHeader);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    layer_row(out, static_cast<int>(i + 1), layers[i], gamma_format);
  }
}

}  // namespace

int write_chk_soil_active(TextWriter& out, const CalFile& cal) {
  page_head(out, "@-20", "【土質定数(主働側)】");
  layer_table(out, cal.land_layers, "%6.3lf  ");
  out.write(kLegend);
  out.write("\n");
  out.write(" ◎ 地盤反力係数の推定に用いる係数α\n");
  out.printf("  ◇ 常  時                    %16.0lf\n", cal.r(91).real(5));
  if (case_count(cal) == 2)
    out.printf("  ◇ 地震時                    %16.0lf\n", cal.r(91).real(6));
  out.write("\n");
  choice(out, " ◎ 杭毎の土質定数            ", per_pile_soil(cal) == 0 ? "設定しない" : "設定する");
  out.write("\n");
  return 0;
}

int write_chk_soil_passive(TextWriter& out, const CalFile& cal) {
  page_head(out, "@-21", "【土質定数(受働側)】");
  out.write(
      " NO  標  高    γ      γt    φ　　  C0         K\n"
      "       (m)  (kN/m$U3$Z) (kN/m$U3$Z)  (度)  (kN/m$U2$Z)\n");
  for (std::size_t i = 0; i < cal.sea_layers.size(); ++i) {
    const CalRecord& layer = cal.sea_layers[i].layer;
    layer_start(out, static_cast<int>(i + 1), layer, "%6.3lf  ");
    if (layer.real(5) > 0.0) {
      out.write("────  ────\n");
    } else {
      out.printf("%8.3lf  %8.3lf\n", layer.real(6), layer.real(7));
    }
  }
  out.write("\n");
  out.printf(" ◎ 地盤反力係数(kN/m$U3$Z)       %16.1lf\n", cal.r(97).real(1));
  out.write("\n");
  return 0;
}

int write_chk_soil_piles(TextWriter& out, const CalFile& cal) {
  page_head(out, "@-22", "【土質定数(杭計算用)】");
  // The input holds nine tables: a tenth pile row has none to list.
  const int rows = std::min(pile_row_count(cal), kPileRows);
  // With a row count of 0 or less no table is written, but the page head and the legend still are.
  for (int k = 0; k < rows; ++k) {
    out.printf(" [第%2d列]\n", k + 1);
    layer_table(out, cal.pile_row_soil[static_cast<std::size_t>(k)].layers, "%6.2lf  ");
    out.write("\n");
  }
  out.write(kLegend);
  out.write("\n");
  return 0;
}
