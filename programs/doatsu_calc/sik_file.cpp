/*
 * Turns the state of an earth pressure run into text blocks and joins them into one result file.
 * For each case, write_case_scratch converts the layer rows and results into plain records, and
 * the block writers print these to scratch files. assemble_doatsu_sik then copies the scratch
 * files into the output in a fixed order, so write_case_scratch must have run for each case it is
 * asked to include. The header is built straight from the state and has its own writer. The blocks
 * are positional: a reader finds a value by its line and place, so the order of values and the
 * fillers for places with no value are part of the format.
 */
#include "sik_file.h"

#include <array>
#include <cmath>
#include <vector>

#include "common/frame.h"
#include "common/readers.h"
#include "common/rounding.h"
#include "formulas.h"
#include "shindo.h"
#include "state.h"

namespace {

const char* case_label(int c) {
  return c == 0 ? "[常  時]" : "[地震時]";
}

// Token kinds of a row line: D a value ("%lf"), I an integer ("%d"), F the filler -9999.9,
// N the integer filler -999.
constexpr std::array<const char*, 9> kActiveRow{
    "IDDDD", "DDDDD", "DDDFFD", "DDFFDD", "DDDDDD", "DDDDDDDD", "DDDDDDDD", "DDDD", "ID"};
// Each string has as many tokens as its counterpart in kActiveRow, so a passive row has the same
// shape as an active one. A place without a passive value gets a filler instead of being dropped.
constexpr std::array<const char*, 9> kPassiveRow{
    "IDDDD", "DDDDD", "DDDFFD", "DDFFDD", "DDDDFF", "FFDDFFDD", "FFFFFFFF", "DDDF", "NF"};

// The length of `kinds` sets how many values are printed. It must not exceed 8, the size of
// `values`. For the filler kinds the entry in `values` is ignored.
void write_row_line(TextWriter& out, const char* kinds, const std::array<double, 8>& values) {
  std::string line;
  for (int t = 0; kinds[t] != '\0'; ++t) {
    if (t > 0) line += ' ';
    switch (kinds[t]) {
      case 'D':
        line += format("%lf", values[t]);
        break;
      case 'I':
        // Rows hold doubles throughout, so integers such as the soil kind travel as doubles and
        // are cut back to int here.
        line += format("%d", static_cast<int>(values[t]));
        break;
      case 'F':
        // Literal text rather than "%lf", which would print -9999.900000 for the same number.
        line += "-9999.9";
        break;
      default:
        line += "-999";
        break;
    }
  }
  out.printf("%s\n", line.c_str());
}

enum class Afterwards { keep, remove };

// Appends a whole scratch file to `out`, line by line. The line end is stripped and written anew,
// so the output's own line ending applies.
void copy_scratch(TextWriter& out, const std::string& name, const char* missing_message,
                  Afterwards afterwards) {
  TextReader in;
  in.open_or_fatal(name, missing_message, WrittenBy::suite);
  std::string line;
  while (in.read_line(line, 257)) {
    strip_newline(line, 257);
    out.printf("%s\n", line.c_str());
  }
  in.close();
  // Done after the close, since Windows normally refuses to delete a file that is still open.
  if (afterwards == Afterwards::remove) remove_file(name);
}

}  // namespace

void write_doatsu_sik_header(TextWriter& out, const DoatsuSikHeader& h) {
  out.printf("%d %d %d %d %d %d %d %d %d %d %d\n", h.rounding_rule, h.case_count, h.shindo_method,
             h.seismic_mode, h.band_option, h.water_level_rule_active, h.water_level_rule_passive,
             h.normal_mode, h.clay_angle_fallback, h.no_decrease, h.no_decrease_below);
  out.printf("%lf %lf %lf %lf %lf %lf %lf\n", h.delta_deg, h.kh, h.kd_input, h.clay_k,
             h.slope_sea_deg, h.sea_bottom_level, h.sea_bottom_level_minus_10);
  out.printf("%lf %lf %lf %lf %lf\n", h.gamma_water, h.ground_level, h.front_water_level,
             h.residual_water_level, h.pw0);
  out.printf("%lf %d\n", h.slab_bottom_level, h.platform_method);
  out.printf("%lf %lf %lf %lf\n", h.clay_angle_normal_deg, h.clay_angle_seismic_deg,
             h.clay_natural_angle_normal_deg, h.clay_natural_angle_seismic_deg);
}

// Writes the title, a line of seven values, then nine lines for each row, laid out by the token
// table of the side.
void write_earth_pressure_side(TextWriter& out, const EarthPressureSide& side, int c, bool active) {
  out.printf("$ 土圧データ%s%s\n", case_label(c), active ? "[主働側]" : "[受働側]");
  const int count = static_cast<int>(side.rows.size());
  if (active) {
    out.printf("%d %d %d %d %d %lf %lf\n", count, side.s2, side.s3, side.s4, side.s5, side.s6,
               side.s7);
  } else {
    // The passive line has a fixed -1 in the place of s5, which keeps s6 and s7 in the same
    // positions as on the active side.
    out.printf("%d %d %d %d -1 %lf %lf\n", count, side.s2, side.s3, side.s4, side.s6, side.s7);
  }
  const auto& kinds = active ? kActiveRow : kPassiveRow;
  for (const EarthPressureRow& row : side.rows) {
    for (std::size_t k = 0; k < kinds.size(); ++k) write_row_line(out, kinds[k], row.r[k]);
  }
}

// Both tables have eight columns. The passive one carries only levels and earth pressures, so its
// four water and hydrodynamic columns are literal fillers, whatever the row holds there.
void write_load_intensity_tables(TextWriter& out, const LoadIntensityTable& active,
                                 const LoadIntensityTable& passive, int c) {
  out.printf("$ 荷重データ%s[主働側]\n", case_label(c));
  out.printf("%d\n", static_cast<int>(active.rows.size()));
  for (const LoadIntensityRow& r : active.rows) {
    out.printf("%lf %lf %lf %lf %lf %lf %lf %lf\n", r.level_top, r.level_bottom, r.p_earth_top,
               r.p_earth_bottom, r.p_water_top, r.p_water_bottom, r.p_hydro_top, r.p_hydro_bottom);
  }
  out.printf("$ 荷重データ%s[受働側]\n", case_label(c));
  out.printf("%d\n", static_cast<int>(passive.rows.size()));
  for (const LoadIntensityRow& r : passive.rows) {
    out.printf("%lf %lf %lf %lf -9999.9 -9999.9 -9999.9 -9999.9\n", r.level_top, r.level_bottom,
               r.p_earth_top, r.p_earth_bottom);
  }
}

// Each force takes two lines, the numbers and then the name on a line of its own, so a name may
// contain spaces.
void write_other_force_list(TextWriter& out, const OtherForceList& list, int c) {
  out.printf("$ その他外力データ%s\n", case_label(c));
  out.printf("%d\n", static_cast<int>(list.forces.size()));
  for (const OtherForce& f : list.forces) {
    out.printf("%lf %lf %lf %lf\n", f.force_level, f.force_arm, f.force_value, f.force_moment);
    out.printf("%s\n", f.name.c_str());
  }
  // With no forces the block ends after the count 0. A reader has to test the count before
  // expecting the sums.
  if (!list.forces.empty()) out.printf("%lf %lf\n", list.sum_moment, list.sum_value);
}

void write_hydrodynamic_points(TextWriter& out, const HydrodynamicPoints& points) {
  out.printf("$ 動水圧データ\n");
  out.printf("%d %lf %lf\n", static_cast<int>(points.points.size()), points.hydro_step,
             points.hydro_start_level);
  for (const HydrodynamicPoint& p : points.points)
    out.printf("%lf %lf\n", p.hydro_depth, p.hydro_p);
}

std::string side_scratch_name(int c) {
  return format("DOATSU%1d.TMP", c);
}
std::string load_scratch_name(int c) {
  return format("KAJYU%1d.TMP", c);
}
std::string force_scratch_name(int c) {
  return format("ETC%1d.TMP", c);
}

// Any `case_switch` other than 3 gives the normal case alone. For 3 the order is sides of case 0,
// apparent seismic coefficients, sides of case 1, hydrodynamic pressures, loads of both cases,
// forces of both cases.
void assemble_doatsu_sik(TextWriter& out, int case_switch) {
  static const char* const kSideMissing[] = {
      "(ERROR)-土圧用中間ファイル(doatsu0.tmp)がオープンできません.",
      "(ERROR)-土圧用中間ファイル(doatsu1.tmp)がオープンできません."};
  static const char* const kLoadMissing[] = {
      "(ERROR)-荷重用中間ファイル(kajyu0.tmp)がオープンできません.",
      "(ERROR)-荷重用中間ファイル(kajyu1.tmp)がオープンできません."};
  static const char* const kForceMissing[] = {
      "(ERROR)-その他外力用中間ファイル(etc0.tmp)がオープンできません.",
      "(ERROR)-その他外力用中間ファイル(etc1.tmp)がオープンできません."};
  // The input allows `case_switch` 1 (normal case) and 3 (both).
  const std::vector<int> cases = case_switch == 3 ? std::vector<int>{0, 1} : std::vector<int>{0};
  copy_scratch(out, side_scratch_name(0), kSideMissing[0], Afterwards::keep);
  if (cases.size() == 2) {
    // The seismic coefficient and hydrodynamic files are written only by the pass for case 1, so
    // they are read only when that case is included.
    copy_scratch(out, kShindoScratch,
                 "(ERROR)-見かけの震度用中間ファイル(shindo.tmp)がオープンできません.",
                 Afterwards::remove);
    copy_scratch(out, side_scratch_name(1), kSideMissing[1], Afterwards::keep);
    copy_scratch(out, kDosuiScratch, "(ERROR)-動水圧用中間ファイル(dosui.tmp)がオープンできません.",
                 Afterwards::keep);
  }
  for (int c : cases) copy_scratch(out, load_scratch_name(c), kLoadMissing[c], Afterwards::remove);
  for (int c : cases)
    copy_scratch(out, force_scratch_name(c), kForceMissing[c], Afterwards::remove);
}

namespace {

constexpr double kFiller = -9999.9;

// k' as printed: below the water level, with a computed coefficient, to the places the
// apparent-seismic rule keeps.
double printed_kd(double kd, int kd_kind, const DoatsuCal& cal) {
  // Kind 2 marks an end with a computed k'. Method 0 takes k' from the input, so that value is
  // printed unrounded, as is k above the water.
  if (kd_kind != 2 || cal.shindo_method == 0) return kd;
  if (cal.kd_round_005 == 0) return round_dec(kd, 2);
  // Rounding the double to one place and halving it gives steps of 0.05: 0.2751 becomes 0.5502,
  // then 0.6, then 0.30, while 0.2749 ends at 0.25.
  return round_dec(2.0 * kd, 1) * 0.5;
}

// Angle of a coefficient in degrees to 0.1, for example 0.30 gives 16.7.
double theta_deg(double kd) {
  return round_dec(rad_to_deg(std::atan(kd)), 1);
}

}  // namespace

// Builds the record from rows and results that share an index, so both must come from the same
// pass.
EarthPressureSide active_side_record(const DoatsuState& state) {
  const DoatsuCal& cal = state.cal;
  EarthPressureSide side;
  side.s2 = state.idx.active_start;
  side.s3 = state.idx.row_slab;
  side.s4 = state.idx.row_surcharge;
  side.s5 = state.idx.row_m3;
  side.s6 = cal.delta_deg;
  side.s7 = cal.slope_land_deg;
  // The last row only closes the layer above it: its top is that layer's bottom level. A count of
  // 0 or 1 therefore gives no rows.
  for (int i = 0; i < state.active_count - 1; ++i) {
    const ActiveLayer& a = state.active_rows[i];
    const ActiveResult& r = state.active_results[i];
    const double kd_top = printed_kd(a.kd_top, a.kd_kind[0], cal);
    const double kd_bottom = printed_kd(a.kd_bottom, a.kd_kind[1], cal);
    EarthPressureRow row;
    // The soil kind is printed counting from 1. Assigning a short list to a row line sets its
    // remaining places to 0, and the token table keeps those from being printed.
    row.r[0] = {a.soil_kind + 1.0, kd_top, kd_bottom, a.top, state.active_rows[i + 1].top};
    row.r[1] = {a.thick, a.w_top, a.w_bottom, 0.0, 0.0};
    row.r[2] = {a.ovb_top, a.ovb_bottom, a.gamma_sat, kFiller, kFiller, a.gamma};
    row.r[3] = {round_dec(rad_to_deg(a.phi), 1),
                round_dec(rad_to_deg(a.psi), 1),
                kFiller,
                kFiller,
                a.c_top,
                a.c_bottom};
    // The angles are taken from the printed k', so that the two agree in the file. With 0.2641
    // printed as 0.26 the angle is 14.6, not the 14.8 of the unrounded value.
    row.r[4] = {r.ka_top,        r.ka_bottom,       theta_deg(kd_top), theta_deg(kd_bottom),
                r.p_formula_top, r.p_formula_bottom};
    row.r[5] = {r.p_k_top,
                r.p_k_bottom,
                r.p_top,
                r.p_bottom,
                r.pw_top,
                r.pw_bottom,
                round_dec(rad_to_deg(a.angle_top_rad), 1),
                round_dec(rad_to_deg(a.angle_bottom_rad), 1)};
    // The bottom pressures repeat those of the two lines before, paired here with the band values.
    row.r[6] = {a.ovb_band_top,   a.ovb_band_bottom,  a.c_sea_bottom, a.c_band_bottom,
                r.band_p_formula, r.p_formula_bottom, r.band_p_k,     r.p_k_bottom};
    row.r[7] = {0.0, 0.0, 0.0, rad_to_deg(a.angle_aux_rad)};
    row.r[8] = {static_cast<double>(a.mark_flag), a.mark_level};
    side.rows.push_back(row);
  }
  return side;
}

// Counterpart of active_side_record with the same nine lines. The three row indices all take the
// start of the passive rows, and delta changes sign.
EarthPressureSide passive_side_record(const DoatsuState& state) {
  const DoatsuCal& cal = state.cal;
  EarthPressureSide side;
  side.s2 = side.s3 = side.s4 = state.idx.passive_start;
  side.s5 = -1;
  side.s6 = -cal.delta_deg;
  side.s7 = cal.slope_sea_deg;
  for (int i = 0; i < state.passive_count - 1; ++i) {
    const PassiveLayer& p = state.passive_rows[i];
    const PassiveResult& r = state.passive_results[i];
    EarthPressureRow row;
    // Here k' goes out as the layer holds it, and the angles below come from the stored theta
    // instead of being derived from k'.
    row.r[0] = {p.soil_kind + 1.0, p.kd_top, p.kd_bottom, p.top, state.passive_rows[i + 1].top};
    row.r[1] = {p.thick, p.w_top, p.w_bottom, 0.0, 0.0};
    row.r[2] = {p.ovb_top, p.ovb_bottom, p.gamma_sat, kFiller, kFiller, p.gamma};
    row.r[3] = {round_dec(rad_to_deg(p.phi), 1),
                round_dec(rad_to_deg(p.psi), 1),
                kFiller,
                kFiller,
                p.c_top,
                p.c_bottom};
    row.r[4] = {r.kp_top,
                r.kp_bottom,
                round_dec(rad_to_deg(p.theta_top), 1),
                round_dec(rad_to_deg(p.theta_bottom), 1),
                kFiller,
                kFiller};
    row.r[5] = {kFiller,
                kFiller,
                r.p_top,
                r.p_bottom,
                kFiller,
                kFiller,
                round_dec(rad_to_deg(p.angle_top_rad), 1),
                round_dec(rad_to_deg(p.angle_bottom_rad), 1)};
    row.r[6].fill(kFiller);
    row.r[7] = {0.0, 0.0, 0.0, kFiller};
    // The token table prints both places as fillers, the first as the integer -999.
    row.r[8] = {-999.0, kFiller};
    side.rows.push_back(row);
  }
  return side;
}

// Most values are copied from the input data, but pw0 comes from the computed pressures, so the
// header can be built only after a pass has filled them.
DoatsuSikHeader doatsu_sik_header(const DoatsuState& state) {
  const DoatsuCal& c = state.cal;
  DoatsuSikHeader h;
  h.rounding_rule = c.rounding_rule;
  h.case_count = c.case_switch == 3 ? 2 : 1;
  h.shindo_method = c.shindo_method;
  h.seismic_mode = c.seismic_mode;
  h.band_option = c.band_option;
  h.water_level_rule_active = c.water_level_rule_active;
  h.water_level_rule_passive = c.water_level_rule_passive;
  h.normal_mode = c.normal_mode;
  h.clay_angle_fallback = c.clay_angle_fallback;
  h.no_decrease = c.no_decrease;
  h.no_decrease_below = c.no_decrease_below;
  h.delta_deg = c.delta_deg;
  h.kh = c.kh;
  h.kd_input = c.kd_input;
  h.clay_k = c.clay_k;
  h.slope_sea_deg = c.slope_sea_deg;
  h.sea_bottom_level = c.sea_bottom_level;
  // Lower end of the band below the sea bottom: with the sea bottom at -10 this is -20.
  h.sea_bottom_level_minus_10 = c.sea_bottom_level - 10.0;
  h.gamma_water = c.gamma_water;
  h.ground_level = c.ground_level;
  h.front_water_level = c.front_water_level;
  h.residual_water_level = c.residual_water_level;
  h.pw0 = state.pressures.pw0;
  h.slab_bottom_level = c.slab_bottom_level;
  h.platform_method = c.platform_method;
  h.clay_angle_normal_deg = c.clay_angle_normal_deg;
  h.clay_angle_seismic_deg = c.clay_angle_seismic_deg;
  h.clay_natural_angle_normal_deg = c.clay_natural_angle_normal_deg;
  h.clay_natural_angle_seismic_deg = c.clay_natural_angle_seismic_deg;
  return h;
}

// Writes the scratch files of the current case, so it has to run before the state moves on to the
// next one. The two work areas are used only in case 1. One writer serves all files in turn and is
// closed before each new create.
void write_case_scratch(const DoatsuState& state, const ShindoWork& active_shindo,
                        const ShindoWork& passive_shindo) {
  const int c = state.current_case;
  const PassPressures& p = state.pressures;
  TextWriter out;
  if (c == 1) {
    out.create_or_fatal(kShindoScratch);
    write_shindo_block(out, active_shindo);
    write_shindo_block(out, passive_shindo);
    out.close();
    // The files marked here are the ones assemble_doatsu_sik removes after copying. The side and
    // hydrodynamic files are kept there and are not marked.
    mark_scratch_file(kShindoScratch);
  }
  out.create_or_fatal(side_scratch_name(c));
  write_earth_pressure_side(out, active_side_record(state), c, true);
  write_earth_pressure_side(out, passive_side_record(state), c, false);
  out.close();

  LoadIntensityTable active, passive;
  const auto& al = p.lists.active_list;
  // Each entry gives the top of a row and the next entry its bottom, so levels 3, 1, -10 make the
  // rows 3 to 1 and 1 to -10. Writing the test as k + 1 < size avoids the unsigned wrap that size
  // - 1 would have on an empty list.
  for (std::size_t k = 0; k + 1 < al.size(); ++k) {
    active.rows.push_back({al[k].level, al[k + 1].level, al[k].p_earth_top, al[k].p_earth_bottom,
                           al[k].p_water_top, al[k].p_water_bottom, al[k].p_hydro_top,
                           al[k].p_hydro_bottom});
  }
  const auto& pl = p.lists.passive_list;
  for (std::size_t k = 0; k + 1 < pl.size(); ++k) {
    passive.rows.push_back({pl[k].level, pl[k + 1].level, pl[k].p_top, pl[k].p_bottom, kFiller,
                            kFiller, kFiller, kFiller});
  }
  out.create_or_fatal(load_scratch_name(c));
  write_load_intensity_tables(out, active, passive, c);
  out.close();
  mark_scratch_file(load_scratch_name(c));

  out.create_or_fatal(force_scratch_name(c));
  write_other_force_list(out, p.other_forces[c], c);
  out.close();
  mark_scratch_file(force_scratch_name(c));

  if (c == 1) {
    out.create_or_fatal(kDosuiScratch);
    write_hydrodynamic_points(out, p.hydro);
    out.close();
  }
}
