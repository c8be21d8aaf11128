/*
 * Prints the earth pressure, residual water and hydrodynamic pressure sections of a check point as
 * template placements, each followed by the numbered fields that fill it. The order of the calls
 * is the order on the page, because a field line belongs to the template placed before it. Each
 * table reserves its lines first, registers its column head for repetition and clears it at the
 * end. Earth forces come as three tables over the same rows, the last two sharing one routine.
 */
#include "pages_forces.h"

#include "report/page_data.h"

namespace {

// Lines the templates place.
constexpr int kDatsLines = 10;   // PG_DATS
constexpr int kDatHeadRows = 2;  // PG_DATHD
constexpr int kHvHeadRows = 3;   // PG_HDATH, PG_VDATH
constexpr int kZsuiLines = 14;   // PG_ZSUI
constexpr int kZsuinLines = 3;   // PG_ZSUIN

// Counts the rows that will really print, so the reserved lines match the loops, which skip p <=
// 0. Terms of 3.5, 0, -1 and 2 give 2. A change to this test has to be made in both loops as well.
int printed_rows(const Doahvm& t) {
  int n = 0;
  for (const DoahvmRow& r : t.rows) n += r.p > 0.0 ? 1 : 0;
  return n;
}

// The horizontal or vertical table: heading, rows with their numbers, totals.
template <class RowFields, class TotalFields>
void component_table(TextWriter& out, const Doahvm& t, const char* heading, const char* prefix,
                     RowFields row_fields, TotalFields total_fields) {
  // The prefix selects the template family: PG_HDAT gives PG_HDATH for the head, PG_HDAT2 for a
  // row and PG_HDAT3 for the totals.
  const std::string name = prefix;
  keep_lines(out, kHeadingLines + kOneRow + kHvHeadRows + printed_rows(t) + kOneRow + kOneRow,
             true);
  heading_line(out, 2, heading);
  placement_line(out, kSamePage, "BLANK00.PFM");
  placement_line(out, kSamePage, name + "H.PFM");
  repeat_header(out, name + "H.PFM");
  int k = 0;
  for (const DoahvmRow& r : t.rows) {
    if (r.p <= 0.0) continue;
    placement_line(out, kSamePage, name + "2.PFM");
    // The number advances only for printed rows, so skipped rows leave no gap. It takes field 0,
    // which is why the row callbacks start at field 1.
    field_line(out, 0, format("%4d", ++k));
    row_fields(r);
  }
  placement_line(out, kSamePage, name + "3.PFM");
  total_fields();
  repeat_header_clear(out);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

}  // namespace

void pages_earth_forces(TextWriter& out, const Doahvm& t) {
  keep_lines(out, kHeadingLines + kDatsLines + kDatHeadRows + printed_rows(t) + kOneRow);
  heading_line(out, 2, "土  圧");
  placement_line(out, kSamePage, "PG_DATS.PFM");
  placement_line(out, kSamePage, "PG_DATHD.PFM");
  repeat_header(out, "PG_DATHD.PFM");
  int k = 0;
  for (const DoahvmRow& r : t.rows) {
    if (r.p <= 0.0) continue;
    placement_line(out, kSamePage, "PG_DAT2.PFM");
    field_line(out, 0, format("%4d", ++k));
    field_line(out, 1, format(" 1/2   x%9.3lf   x%9.3lf", r.p, r.h));
    field_number(out, 4, 9, 3, r.pa);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
  repeat_header_clear(out);

  component_table(
      out, t, "土圧水平力及びモーメント", "PG_HDAT",
      [&](const DoahvmRow& r) {
        field_number(out, 1, 10, 3, r.ph);
        field_number(out, 4, 12, 3, r.arm_h);
        field_number(out, 5, 12, 3, r.phy);
      },
      [&] {
        field_number(out, 0, 10, 3, t.sum_ph);
        field_number(out, 1, 12, 3, t.sum_phy);
      });
  component_table(
      out, t, "土圧鉛直力及びモーメント", "PG_VDAT",
      [&](const DoahvmRow& r) {
        field_number(out, 1, 10, 3, r.pa);
        field_number(out, 2, 10, 3, r.tan_dp);
        field_number(out, 3, 10, 3, r.pv);
        field_number(out, 4, 12, 3, r.arm_v);
        field_number(out, 5, 12, 3, r.pvx);
      },
      [&] {
        field_number(out, 0, 10, 3, t.sum_pv);
        field_number(out, 1, 12, 3, t.sum_pvx);
      });
}

void pages_residual_water(TextWriter& out, const GoganSikHeader& h, const ZanSuiT& z) {
  const char* heading = "残留水圧及びモーメント";
  if (z.parts.empty()) {
    // kept_heading adds the heading's own line to the count it is given, so only the lines below
    // the heading are passed.
    kept_heading(out, 2, heading, kZsuinLines);
    placement_line(out, kSamePage, "PG_ZSUIN.PFM");
    return;
  }
  const int n = static_cast<int>(z.parts.size());
  kept_heading(out, 2, heading, kZsuiLines + kOneRow + n + kOneRow + kOneRow);
  placement_line(out, kSamePage, "PG_ZSUI.PFM");
  placement_line(out, kSamePage, "PG_ZSUI1.PFM");
  repeat_header(out, "PG_ZSUI1.PFM");
  for (int k = 0; k < n; ++k) {
    const ZanSuiPart& p = z.parts[static_cast<std::size_t>(k)];
    placement_line(out, kSamePage, "PG_ZSUI2.PFM");
    field_line(out, 0, format("%4d", k + 1));
    // The first part carries the factor 1/2; the others get four blanks in its place, which keeps
    // the columns aligned.
    field_line(out, 1,
               format("%s%7.3lfx%7.3lfx%6.2lf", k == 0 ? "1/2x" : "    ", p.length_1, p.length_2,
                      h.gamma_water));
    field_number(out, 5, 10, 3, p.pw);
    field_number(out, 6, 6, 3, p.y);
    field_number(out, 7, 12, 3, p.m);
  }
  placement_line(out, kSamePage, "PG_ZSUI3.PFM");
  field_number(out, 0, 10, 3, z.sum_pw);
  field_number(out, 1, 12, 3, z.sum_m);
  repeat_header_clear(out);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void pages_hydrodynamic(TextWriter& out, const GoganSikHeader& h, const Dosui& d, double level) {
  heading_line(out, 2, "動水圧の合力及びモーメント");
  if (d.acts == 0) {
    placement_line(out, kSamePage, "PG_DSUIN.PFM");
    return;
  }
  placement_line(out, kSamePage, "PG_DSUI.PFM", "PG_DSUI.PZK");
  if (d.above_removed != 0) {
    placement_line(out, kSamePage, "PG_DSUI2.PFM", "PG_DSUI2.PZK");
    // With the ground top at 2.0, the point at -1.0 and above.hdw 0.5, field 11 shows 3.000 and
    // field 12 shows 3.500.
    field_number(out, 7, 6, 2, h.lwl - h.ground_top_level);
    field_number(out, 8, 8, 3, d.above.p);
    field_number(out, 9, 8, 3, d.above.pdw);
    field_number(out, 10, 8, 3, d.above.hdw);
    field_number(out, 11, 8, 3, d.ground_top_level - level);
    field_number(out, 12, 8, 3, d.ground_top_level - level + d.above.hdw);
    field_number(out, 14, 8, 3, d.whole.pdw - d.above.pdw);
  } else {
    placement_line(out, kSamePage, "PG_DSUI1.PFM", "PG_DSUI1.PZK");
  }
  // These fields are shared by both templates, so they must follow the branch that places one.
  field_number(out, 99, 7, 2, level);
  field_number(out, 0, 6, 2, h.kh);
  field_number(out, 1, 6, 2, h.gamma_water);
  field_number(out, 2, 6, 2, h.lwl - h.water_bottom_level);
  field_number(out, 3, 6, 2, h.lwl - level);
  field_number(out, 4, 8, 3, d.whole.p);
  field_number(out, 5, 8, 3, d.whole.pdw);
  field_number(out, 6, 8, 3, d.whole.hdw);
  // above.m is subtracted on either branch, so it has to be 0 when nothing was removed: 2.0 - 0
  // prints 2.000, 2.0 - 0.125 prints 1.875.
  field_number(out, 13, 8, 3, d.whole.m - d.above.m);
}
