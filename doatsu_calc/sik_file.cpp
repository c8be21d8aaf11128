/*
 * Lays out the earth-pressure results as text, section by section, through a TextWriter that the
 * caller has opened and later closes. The write functions each put one section, and the sections
 * after the header start with a "$" title line and carry their count, so their length follows from
 * the data. Sections kept in scratch files, named by case index (0 normal, 1 seismic), are then
 * joined in a fixed order by assemble_doatsu_sik, which ends the run if one it needs is absent.
 */
#include "sik_file.h"

#include <array>
#include <vector>

#include "frame.h"
#include "readers.h"

namespace {

const char* case_label(int c) {
  return c == 0 ? "[常  時]" : "[地震時]";
}

// Token kinds of a row line: D a value ("%lf"), I an integer ("%d"), F the filler -9999.9,
// N the integer filler -999.
constexpr std::array<const char*, 9> kActiveRow{
    "IDDDD", "DDDDD", "DDDFFD", "DDFFDD", "DDDDDD", "DDDDDDDD", "DDDDDDDD", "DDDD", "ID"};
constexpr std::array<const char*, 9> kPassiveRow{
    "IDDDD", "DDDDD", "DDDFFD", "DDFFDD", "DDDDFF", "FFDDFFDD", "FFFFFFFF", "DDDF", "NF"};

// Token t prints values[t], and a filler uses up its position too: "DDDFFD" prints values 0 to 2,
// two fillers, then values[5]. A kinds string may therefore have at most 8 letters.
void write_row_line(TextWriter& out, const char* kinds, const std::array<double, 8>& values) {
  std::string line;
  for (int t = 0; kinds[t] != '\0'; ++t) {
    if (t > 0) line += ' ';
    switch (kinds[t]) {
      case 'D':
        line += format("%lf", values[t]);
        break;
      case 'I':
        // Rows hold doubles throughout, so a flag stored as 1.0 is cast to print as 1.
        line += format("%d", static_cast<int>(values[t]));
        break;
      case 'F':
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

// Appends the file line by line, so its line ends are written anew by `out`. A missing file ends
// the run with missing_message.
void copy_scratch(TextWriter& out, const std::string& name, const char* missing_message,
                  Afterwards afterwards) {
  TextReader in;
  in.open_or_fatal(name, missing_message);
  std::string line;
  // 257 admits 256 bytes with the line end, that is 255 of text; a longer line ends the run in
  // read_line.
  while (in.read_line(line, 257)) {
    strip_newline(line, 257);
    out.printf("%s\n", line.c_str());
  }
  in.close();
  // Removed only after the last line is copied and the reader closed; an overlong line stops the
  // run before this.
  if (afterwards == Afterwards::remove) remove_file(name);
}

}  // namespace

// Five lines without a title. The values are told apart by position alone, so a change of order
// here changes the file format.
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

// A title, a line of seven values, then nine lines for each row: 3 rows give 2 + 27 = 29 lines.
void write_earth_pressure_side(TextWriter& out, const EarthPressureSide& side, int c, bool active) {
  out.printf("$ 土圧データ%s%s\n", case_label(c), active ? "[主働側]" : "[受働側]");
  const int count = static_cast<int>(side.rows.size());
  if (active) {
    out.printf("%d %d %d %d %d %lf %lf\n", count, side.s2, side.s3, side.s4, side.s5, side.s6,
               side.s7);
  } else {
    // -1 fills the place of s5, which keeps s6 and s7 in the same positions as on the active side.
    out.printf("%d %d %d %d -1 %lf %lf\n", count, side.s2, side.s3, side.s4, side.s6, side.s7);
  }
  const auto& kinds = active ? kActiveRow : kPassiveRow;
  for (const EarthPressureRow& row : side.rows) {
    for (std::size_t k = 0; k < kinds.size(); ++k) write_row_line(out, kinds[k], row.r[k]);
  }
}

// Each side has its own title and count, as the two tables may differ in length.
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
    // The fillers stand for the water and hydrodynamic columns, so a passive row has eight values
    // like an active one.
    out.printf("%lf %lf %lf %lf -9999.9 -9999.9 -9999.9 -9999.9\n", r.level_top, r.level_bottom,
               r.p_earth_top, r.p_earth_bottom);
  }
}

void write_other_force_list(TextWriter& out, const OtherForceList& list, int c) {
  out.printf("$ その他外力データ%s\n", case_label(c));
  out.printf("%d\n", static_cast<int>(list.forces.size()));
  for (const OtherForce& f : list.forces) {
    out.printf("%lf %lf %lf %lf\n", f.force_level, f.force_arm, f.force_value, f.force_moment);
    // The name has a line to itself, so spaces in it cannot be mistaken for separators.
    out.printf("%s\n", f.name.c_str());
  }
  // An empty list ends after its count of 0, without a line of sums; whoever reads it must go by
  // the count.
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

// For case_switch 3 the order is DOATSU0, the shindo scratch, DOATSU1, the dosui scratch, KAJYU0,
// KAJYU1, ETC0, ETC1; for 2 it is DOATSU1, KAJYU1, ETC1; any other value takes the same three of
// case 0. The side and dosui files stay in the directory, the others go once copied.
void assemble_doatsu_sik(TextWriter& out, int case_switch) {
  // Indexed by case, not by position in `cases`: a seismic-only run uses entry 1. The lower-case
  // names match the upper-case scratch names because files are found without regard to case.
  static const char* const kSideMissing[] = {
      "(ERROR)-土圧用中間ファイル(doatsu0.tmp)がオープンできません.",
      "(ERROR)-土圧用中間ファイル(doatsu1.tmp)がオープンできません."};
  static const char* const kLoadMissing[] = {
      "(ERROR)-荷重用中間ファイル(kajyu0.tmp)がオープンできません.",
      "(ERROR)-荷重用中間ファイル(kajyu1.tmp)がオープンできません."};
  static const char* const kForceMissing[] = {
      "(ERROR)-その他外力用中間ファイル(etc0.tmp)がオープンできません.",
      "(ERROR)-その他外力用中間ファイル(etc1.tmp)がオープンできません."};
  // A seismic-only run lays its one case out where a one-case file has it, rather than copy
  // normal-case scratch files that this run did not write.
  const std::vector<int> cases = case_switch == 3   ? std::vector<int>{0, 1}
                                 : case_switch == 2 ? std::vector<int>{1}
                                                    : std::vector<int>{0};
  copy_scratch(out, side_scratch_name(cases.front()), kSideMissing[cases.front()],
               Afterwards::keep);
  // The shindo and dosui sections are copied only when both cases are present, placed before and
  // after the seismic side.
  if (cases.size() == 2) {
    copy_scratch(out, kShindoScratch,
                 "(ERROR)-見かけの震度用中間ファイル(shindo.tmp)がオープンできません.",
                 Afterwards::remove);
    copy_scratch(out, side_scratch_name(1), kSideMissing[1], Afterwards::keep);
    copy_scratch(out, kDosuiScratch, "(ERROR)-動水圧用中間ファイル(dosui.tmp)がオープンできません.",
                 Afterwards::keep);
  }
  // Loads of all cases come before the first force list; merging the two loops would interleave
  // them by case.
  for (int c : cases) copy_scratch(out, load_scratch_name(c), kLoadMissing[c], Afterwards::remove);
  for (int c : cases)
    copy_scratch(out, force_scratch_name(c), kForceMissing[c], Afterwards::remove);
}
