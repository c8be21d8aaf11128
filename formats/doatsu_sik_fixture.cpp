/*
 * Builds the text of DOATSU.SIK in memory, block by block, so that tests have report data without
 * running the calculation. Each block function returns its lines with the closing line break, so
 * blocks join by plain concatenation. Row builders fill EarthPressureRow values, sik_side prints
 * them, and whole_sik puts the blocks in file order, adding the seismic ones for two cases.
 * Nothing is written to disk here.
 */
#include "doatsu_sik_fixture.h"

#include "common/textfile.h"

std::string sik_header(int case_count, int shindo_method, int platform_method, double pw0) {
  // rounding rule 0, seismic_mode 1, band_option 2, normal_mode 0 ...
  return format("0 %d %d 1 2 0 0 0 0 0 0\n", case_count, shindo_method) +
         "15.000000 0.150000 0.200000 0.500000 0.000000 -10.000000 -20.000000\n" +
         format("10.100000 3.000000 0.000000 1.000000 %f\n", pw0) +
         format("2.000000 %d\n", platform_method) + "45.000000 40.000000 50.000000 55.000000\n";
}

// The row count S.1 comes from rows.size(), so it cannot disagree with the rows printed. Each row
// takes nine lines whose lengths kSideRowTokens gives; array slots beyond a line's length are not
// printed.
std::string sik_side(const std::string& label, const EarthPressureSide& side) {
  std::string text = "$ " + label + "\n";
  text += format("%zu %d %d %d %d %f %f\n", side.rows.size(), side.s2, side.s3, side.s4, side.s5,
                 side.s6, side.s7);
  for (const EarthPressureRow& row : side.rows) {
    for (std::size_t k = 0; k < kSideRowTokens.size(); ++k) {
      for (int t = 0; t < kSideRowTokens[k]; ++t) {
        const double v = row.r[k][static_cast<std::size_t>(t)];
        // R1.1 and R9.1 are the integer tokens of a row: kind 1 must appear as 1, not 1.000000.
        const bool integer = t == 0 && (k == 0 || k == 8);
        text +=
            (t > 0 ? " " : "") + (integer ? format("%d", static_cast<int>(v)) : format("%f", v));
      }
      text += "\n";
    }
  }
  return text;
}

namespace {

EarthPressureRow base_row(int kind, double top, double bottom) {
  EarthPressureRow row;
  row.r[0] = {static_cast<double>(kind), 0.15, 0.15, top, bottom};
  row.r[1] = {top - bottom, 10.0, 10.0, 0.0, 0.0};
  row.r[2] = {18.0, 36.0, 20.0, -9999.9, -9999.9, 18.0};
  row.r[8] = {0.0, 0.0};
  return row;
}

}  // namespace

EarthPressureRow sand_row(double top, double bottom, double ka, double p_top, double p_bottom) {
  EarthPressureRow row = base_row(1, top, bottom);
  row.r[3] = {30.0, 0.0, -9999.9, -9999.9, 0.0, 0.0};
  row.r[4] = {ka, ka, 8.5, 8.5, 0.0, 0.0};
  row.r[5] = {0.0, 0.0, p_top, p_bottom, 0.0, 0.0, 55.3, 55.3};
  return row;
}

// The values 1.5, 2.5, 3.5 and 4.5 in R5.5 to R6.2 all differ, so a token taken from the wrong
// place shows.
EarthPressureRow clay_row(double top, double bottom, double c, double p_top, double p_bottom) {
  EarthPressureRow row = base_row(2, top, bottom);
  row.r[3] = {0.0, 0.0, -9999.9, -9999.9, c, c};
  row.r[4] = {0.0, 0.0, 8.5, 8.5, 1.5, 2.5};
  row.r[5] = {3.5, 4.5, p_top, p_bottom, 0.0, 0.0, 45.0, 45.0};
  return row;
}

EarthPressureSide two_row_side() {
  EarthPressureSide side;
  side.s2 = 0;
  side.s3 = 0;
  side.s4 = -1;
  side.s5 = -1;
  side.s6 = 15.0;
  side.s7 = 0.0;
  side.rows = {sand_row(3.0, 0.0, 0.2946, 5.302, 12.345), clay_row(0.0, -10.0, 30.0, 20.0, 25.0)};
  return side;
}

std::string sik_shindo(int side, int shindo_method) {
  std::string text = side == 0 ? "$ 見かけの震度[主働側]\n" : "$ 見かけの震度[受働側]\n";
  text += format("%d 2 0 1 0 %d 0\n", side, side == 0 ? 2 : 2);
  text += format("0.150000 0.200000 %d 0 -10.000000 10.100000 2\n", shindo_method);
  // Layer 0 sand above the water level, layer 1 clay below it.
  text += "0 3.000000 1.000000 2.000000 0.000000 18.000000 18.000000\n";
  text +=
      "0.000000 36.000000 0.000000 0.000000 10.000000 10.000000 0.000000 0.000000 0.000000 "
      "0.000000\n";
  text += "36.000000 0.000000 0.000000\n";
  text += "0.150000 0.150000 1 1 0.148890 0.148890\n";
  text += "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
  text += "1 1.000000 -10.000000 11.000000 0.000000 20.000000 10.000000\n";
  // The figures continue from layer 0: its 2.0 x 18.0 gives 36, and 11.0 x 10.0 = 110 more gives
  // 146.
  text +=
      "36.000000 146.000000 0.000000 0.000000 10.000000 10.000000 0.000000 11.000000 0.000000 "
      "0.000000\n";
  text += "36.000000 0.000000 110.000000\n";
  text += "0.270000 0.270000 2 2 0.263545 0.263545\n";
  text += "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n";
  return text;
}

std::string sik_dosui(int points) {
  std::string text = "$ 動水圧データ\n" + format("%d 1.000000 0.000000\n", points);
  for (int i = 0; i < points; ++i) text += format("%f %f\n", i + 1.0, 1.234 * (i + 1));
  return text;
}

std::string sik_loads(const std::string& label, int rows) {
  std::string text = "$ " + label + "\n" + format("%d\n", rows);
  // Row i spans -i to -(i + 1), so rows join without gaps. Writing 0.0 - i keeps the first level
  // at 0.000000, where -1.0 * i would print a minus sign.
  for (int i = 0; i < rows; ++i) {
    text += format("%f %f 1.000000 2.000000 3.000000 4.000000 0.500000 0.250000\n", 0.0 - i,
                   -1.0 * (i + 1));
  }
  return text;
}

std::string sik_other_forces(const std::string& label, const OtherForceList& list) {
  std::string text = "$ " + label + "\n" + format("%zu\n", list.forces.size());
  for (const OtherForce& f : list.forces) {
    text += format("%f %f %f %f\n", f.force_level, f.force_arm, f.force_value, f.force_moment) +
            f.name + "\n";
  }
  // The totals are printed as given, moment before value, and an empty list ends after its count
  // 0.
  if (!list.forces.empty()) text += format("%f %f\n", list.sum_moment, list.sum_value);
  return text;
}

std::string sik_etc(const std::string& label, const std::vector<std::string>& names) {
  OtherForceList list;
  // The moment is value times arm, 12.5 x 2.0 = 25.0. Two names therefore total 50.0 and 25.0.
  for (const std::string& name : names) list.forces.push_back({1.5, 2.0, 12.5, 25.0, name});
  list.sum_moment = 25.0 * static_cast<double>(names.size());
  list.sum_value = 12.5 * static_cast<double>(names.size());
  return sik_other_forces(label, list);
}

std::string whole_sik(int case_count, int forces, int hydro_points) {
  const std::vector<std::string> names(static_cast<std::size_t>(forces), "係船柱牽引力");
  EarthPressureSide passive = two_row_side();
  // Drops the sand row, so the passive side starts at level 0.0 with the clay row alone.
  passive.rows.erase(passive.rows.begin());
  std::string text = sik_header(case_count);
  text += sik_side("土圧データ[常  時][主働側]", two_row_side());
  text += sik_side("土圧データ[常  時][受働側]", passive);
  // Any case_count other than 2 gives the normal case only, and hydro_points is then ignored.
  if (case_count == 2) {
    text += sik_shindo(0, 3) + sik_shindo(1, 3);
    text += sik_side("土圧データ[地震時][主働側]", two_row_side());
    text += sik_side("土圧データ[地震時][受働側]", passive);
    text += sik_dosui(hydro_points);
  }
  text += sik_loads("荷重データ[常  時][主働側]", 3) + sik_loads("荷重データ[常  時][受働側]", 1);
  if (case_count == 2) {
    text += sik_loads("荷重データ[地震時][主働側]", 3) + sik_loads("荷重データ[地震時][受働側]", 1);
  }
  text += sik_etc("その他外力データ[常  時]", names);
  if (case_count == 2) text += sik_etc("その他外力データ[地震時]", names);
  return text;
}
