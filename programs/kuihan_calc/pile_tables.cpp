/*
 * Turns the values read from the calculation input into what later stages compute with.
 * derive_cal_values must run first, because fill_pile_tables takes the wall loss from
 * cal.corrosion and tests cal.pile_method. The two tables get the same piles in the same order, so
 * one index serves both.
 */
#include "pile_tables.h"

#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"

void derive_cal_values(KuihanCal& cal) {
  cal.pile_method = cal.method_code == 1 ? 2 : cal.method_code == 2 ? 3 : 1;
  cal.tip_condition = cal.tip_code == 1 ? 2 : 1;
  double e = cal.e_mantissa * std::pow(10.0, cal.e_exponent);
  if (e < 0.00001) {
    cal.e_mantissa = 200.0;
    cal.e_exponent = 0.0;
    e = 200.0;
  }
  cal.e = e * 1000000.0;
  cal.corrosion = round_dec(cal.corrosion_rate * cal.service_life, 2);
  // Stays at 99999.9 when no outline point lies within 0.0001 of the reference level.
  cal.xmin = 99999.9;
  for (const OutlinePoint& p : cal.outline) {
    if (std::fabs(p.y - cal.reference_level) < 0.0001 && p.x < cal.xmin) cal.xmin = p.x;
  }
}

void fill_pile_tables(KuihanCal& cal, const std::vector<PileInput>& inputs, PileTable& table,
                      PileTable& corroded) {
  table = PileTable{};
  corroded = PileTable{};
  const double c = cal.corrosion;
  double x = 0.0;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const PileInput& in = inputs[i];
    x += in.spacing;
    PileRow row;
    row.x = x;
    row.input_x = x;
    row.length = in.length;
    row.grade = in.grade;
    row.grade2 = in.grade2;
    row.batter = 0.0 - in.batter;  // no -0.0 for a vertical pile
    row.lu = in.lu;
    row.embed_length = in.joint[0];
    row.h_push = in.joint[1];
    row.pw_push = in.joint[2];
    row.h_pull = in.joint[3];
    row.pw_pull = in.joint[4];
    row.edge_flag = in.edge_flag;
    row.neg_rule = in.neg_rule;
    if (cal.pile_method != 2 && (in.t_mm != in.t2_mm || in.grade != in.grade2)) {
      row.two_section = 1;
      cal.connected_pile = 1;
    }
    // Copied before the dimensions are set, so the two rows differ only in d, t and t2.
    PileRow worn = row;
    row.d = round_dec(in.d_mm * 0.001, 5);
    row.t = round_dec(in.t_mm * 0.001, 5);
    row.t2 = round_dec(in.t2_mm * 0.001, 5);
    // The loss c (mm) comes off the outside only: twice from the diameter, once from the wall, so
    // the bore stays. For 800 × 12 and c = 2: d 0.796, t 0.010, bore 0.776 as before.
    worn.d = round_dec(row.d - 0.002 * c, 5);
    worn.t = round_dec(row.t - 0.001 * c, 5);
    worn.t2 = round_dec(row.t2 - 0.001 * c, 5);
    // A wall that corrosion takes away has no section left to compute with.
    if (worn.t <= 0.0 || worn.t2 <= 0.0 || 2.0 * worn.t > worn.d || 2.0 * worn.t2 > worn.d) {
      fatal(
          format("(ERROR)-KUIHAN.CAL: 杭%zu の外径 %.1fmm 肉厚 %.1fmm/%.1fmm は腐食しろ %.2fmm "
                 "を引くと断面が残りません.",
                 i + 1, in.d_mm, in.t_mm, in.t2_mm, c));
    }
    table.piles.push_back(row);
    corroded.piles.push_back(worn);
  }
  if (!inputs.empty()) {
    const PileRow& last = table.piles.back();
    cal.end_distance = cal.row_end - last.x - last.d / 2.0;
  }
}
