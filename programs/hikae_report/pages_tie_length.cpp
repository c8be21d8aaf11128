/*
 * Writes the tie-length pages as a stream of template lines, each followed by the numbered fields
 * that fill it. tie_length_case_pages takes one load case from its conditions through the tables
 * of both sides to the tie rows, while tie_length_decision_page stands apart and sets the case
 * results side by side. No state is held here between calls: everything goes to the TextWriter in
 * call order, so a field has to come after its own template and before the next one. The printed
 * values come ready from the side, case and header structs, apart from the mean collapse angle and
 * the row numbers.
 */
#include "pages_tie_length.h"

#include <cmath>

#include "common/rounding.h"
#include "report/page_data.h"
#include "report/soil_tables.h"

namespace {

// The side tables print from the ground-surface row (first_shown_row), as the soil tables above
// them do: a side without relieving platform carries the 999.99 filler row at S.3 = 0.
int shown_rows(const EarthPressureSide& side) {
  // Gives 0 when the first shown row equals the row count; the tables then still print head and
  // legend around no rows.
  return static_cast<int>(side.rows.size()) - first_shown_row(side);
}

// The index is not checked, so m must lie within side.rows; the loops below run from
// first_shown_row to the row count.
const EarthPressureRow& row_at(const EarthPressureSide& side, int m) {
  return side.rows[static_cast<std::size_t>(m)];
}

// Rows are three page lines (top, mean, bottom); head three and legend four.
void collapse_angles(TextWriter& out, const EarthPressureSide& side, int c, bool passive) {
  const bool seismic = c != 0;
  // The reservation goes out before the table opens and has to match what follows: two rows give 2
  // * 3 + 7 = 13 lines.
  keep_lines(out, shown_rows(side) * 3 + 7);
  table_open(out);
  placement_line(out, kSamePage, seismic ? "JS_ZITA1.PFM" : "JO_ZITA1.PFM");
  // Header and footer stay set while the rows are written and are cleared after the closing
  // template, before the table ends.
  repeat_header(out, seismic ? "JS_ZITAH.PFM" : "JO_ZITAH.PFM");
  repeat_footer(out, seismic ? "JS_ZITAF.PFM" : "JO_ZITAF.PFM");
  for (int m = first_shown_row(side); m < static_cast<int>(side.rows.size()); ++m) {
    const EarthPressureRow& row = row_at(side, m);
    placement_line(out, kSamePage, seismic ? "JS_ZITA2.PFM" : "JO_ZITA2.PFM");
    level_load_fields(out, row);
    const double mean = round_dec((rv(row, 6, 7) + rv(row, 6, 8)) * 0.5, 1);
    // The normal template has one angle column, so the mean takes field 6; the seismic one uses 6
    // and 7 for the two angles and moves the mean to 8.
    if (!seismic) {
      field_number(out, 6, 6, 1, mean);
      continue;
    }
    // Only rows on the passive side that are not sand lose their two single angles; their mean is
    // still printed in field 8.
    if (!passive || is_sand(row)) {
      field_number(out, 6, 6, 1, rv(row, 6, 7));
      field_number(out, 7, 6, 1, rv(row, 6, 8));
    } else {
      field_dash(out, 6, 3);
      field_dash(out, 7, 3);
    }
    field_number(out, 8, 6, 1, mean);
  }
  placement_line(out, kSamePage, seismic ? "JS_ZITA3.PFM" : "JO_ZITA3.PFM");
  repeat_header_clear(out);
  repeat_footer_clear(out);
  table_close(out);
}

// r is the index in storage and k the number printed. The field numbers do not follow the storage
// order: a row {5.5, 6.5, 7.5, 8.5} puts 5.500 in field 3, 6.500 in 1, 7.5 in 2 and 8.500 in 4.
void tie_row(TextWriter& out, const TieLengthCase& tie, int r, int k) {
  const std::array<double, 4>& row = tie.rows[static_cast<std::size_t>(r)];
  placement_line(out, kSamePage, "TLEN2.PFM");
  field_line(out, 0, format("%3d", k));
  field_number(out, 3, 8, 3, row[0]);
  field_number(out, 1, 8, 3, row[1]);
  field_number(out, 2, 8, 1, row[2]);
  field_number(out, 4, 8, 3, row[3]);
}

}  // namespace

void page_tie_length_conditions(TextWriter& out, const TieLengthCase& tie, int c,
                                const HikaeSikHeader& h) {
  placement_line(out, kSamePage, "TAILNJKN.PFM");
  field_line(out, 99, c == 0 ? "6-1.常  時" : "6-2.地震時");
  // line2 is split between two pages: entries 3 and 4 belong here, entries 0 to 2 to
  // pages_tie_length_rows.
  field_number(out, 0, 7, 3, tie.line2[3]);
  field_number(out, 1, 7, 3, tie.line2[4]);
  field_number(out, 2, 7, 3, h.item_22_level);
  field_number(out, 3, 7, 1, h.tie_angle);
}

void page_collapse_angle_figure(TextWriter& out, int c, int s, const HikaeSikHeader& h) {
  // Numbers the four figures 1 to 4: normal active, normal passive, seismic active, seismic
  // passive. Seismic passive is 2 * 1 + 1 + 1 = 4 and reads angle index 3, so c and s must each be
  // 0 or 1.
  const int k = 2 * c + s + 1;
  placement_line(out, kSamePage, format("ZITA_TT%d.PFM", k), format("ZITA_TT%d.PZK", k));
  field_number(out, 99, 5, 1, h.tie_length_angles[static_cast<std::size_t>(k - 1)]);
}

void pages_active_collapse_angles(TextWriter& out, const EarthPressureSide& side, int c) {
  collapse_angles(out, side, c, false);
}

void pages_passive_collapse_angles(TextWriter& out, const EarthPressureSide& side, int c) {
  collapse_angles(out, side, c, true);
}

void pages_tie_length_rows(TextWriter& out, const TieLengthCase& tie, int c) {
  // Active rows are first_active up to first_passive, passive rows the rest up to row_total. Each
  // row counts two lines: four active rows reserve 4 * 2 + 11 = 19, four passive ones 4 * 2 + 9 =
  // 17.
  keep_lines(out, (tie.first_passive - tie.first_active) * 2 + 11);
  placement_line(out, kSamePage, "TLEN_TT.PFM");
  field_line(out, 99, c == 0 ? "(4)" : "(5)");
  placement_line(out, kSamePage, "TLEN1.PFM");
  field_line(out, 99, "1) 主働");
  int k = 0;
  for (int r = tie.first_active; r < tie.first_passive; ++r) tie_row(out, tie, r, ++k);
  placement_line(out, kSamePage, "TLEN3.PFM");
  field_number(out, 0, 8, 3, tie.line2[0]);
  keep_lines(out, (tie.row_total - tie.first_passive) * 2 + 9);
  placement_line(out, kSamePage, "TLEN1.PFM");
  field_line(out, 99, "2) 受働");
  k = 0;
  // Passive rows run from the last stored one back while k starts again at 1: with first_passive 6
  // and row_total 10, rows 9, 8, 7, 6 print as 1 to 4.
  for (int r = tie.row_total - 1; r >= tie.first_passive; --r) tie_row(out, tie, r, ++k);
  placement_line(out, kSamePage, "TLEN3.PFM");
  field_number(out, 0, 8, 3, tie.line2[1]);
  placement_line(out, kSamePage, "TIZICAL.PFM");
  // Repeats the two values that closed the lists and adds the third as stored; it is not summed
  // here.
  for (int n = 0; n < 3; ++n) field_number(out, n, 8, 3, tie.line2[static_cast<std::size_t>(n)]);
}

void page_seismic_method(TextWriter& out, const HikaeSikHeader& h) {
  if (h.item_15 == 0) {
    placement_line(out, kSamePage, "SHINDO6.PFM");
    field_number(out, 98, 6, 2, h.item_16);
  } else {
    placement_line(out, kSamePage, h.item_15 == 1 ? "SHINDO5.PFM" : "SHINDO4.PFM");
  }
}

void pages_apparent_seismic_table(TextWriter& out, const EarthPressureSide& side, int s,
                                  const HikaeSikHeader& h) {
  // Only method 2 takes the NIKEN tables; 0 and 1 share the HYOJN ones.
  const bool niken = h.item_15 == 2;
  const double level = h.item_11_level;
  keep_lines(out, shown_rows(side) * 3 + 8);
  table_open(out);
  placement_line(out, kSamePage, niken ? "NIKEN1.PFM" : "HYOJN1.PFM");
  field_line(out, 99, s == 0 ? "1) 主働側" : "2) 受働側");
  field_number(out, 98, 6, 2, h.item_14);
  repeat_header(out, niken ? "NIKEN_HD.PFM" : "HYOJN_HD.PFM");
  // The repeated header has its own field 98, so the value is written once for the opening
  // template and once more for the header.
  field_number(out, 98, 6, 2, h.item_14);
  repeat_footer(out, niken ? "NIKEN_FT.PFM" : "HYOJN_FT.PFM");
  for (int m = first_shown_row(side); m < static_cast<int>(side.rows.size()); ++m) {
    const EarthPressureRow& row = row_at(side, m);
    const double top = rv(row, 1, 4), bottom = rv(row, 1, 5);
    // A top on the level, within 0.0001, counts as above only when item_7 is 2. With the level at
    // 0.00, a row from 0.00 to -10.00 prints its top value for item_7 = 1 and a dash for 2. A
    // bottom on the level counts as above whatever item_7 is.
    const bool top_above = top > level || (std::fabs(top - level) < 0.0001 && h.item_7 == 2);
    const bool bottom_above = bottom >= level;
    placement_line(out, kSamePage, niken ? "NIKEN2.PFM" : "HYOJN2.PFM");
    field_number(out, 0, 6, 2, top);
    field_number(out, 1, 6, 2, bottom);
    field_number(out, 2, 6, 2, rv(row, 2, 1));
    if (niken) {
      field_number(out, 3, 8, 3, rv(row, 3, 6));
      field_number(out, 4, 8, 3, rv(row, 3, 1));
      field_number(out, 5, 8, 3, rv(row, 3, 2));
      field_number(out, 6, 8, 3, rv(row, 2, 2));
      field_number(out, 7, 8, 3, rv(row, 2, 3));
      // Top and bottom are decided separately, so a row crossing the level dashes fields 8 and 10
      // but prints 9 and 11. The dash count is half the width of the number it replaces: 4 for 8,
      // 3 for 6.
      if (top_above) {
        field_dash(out, 8, 4);
        field_dash(out, 10, 3);
      } else {
        field_number(out, 8, 8, 3, rv(row, 2, 4));
        field_number(out, 10, 6, 2, rv(row, 1, 2));
      }
      if (bottom_above) {
        field_dash(out, 9, 4);
        field_dash(out, 11, 3);
      } else {
        field_number(out, 9, 8, 3, rv(row, 2, 5));
        field_number(out, 11, 6, 2, rv(row, 1, 3));
      }
      field_number(out, 12, 6, 1, rv(row, 5, 3));
      field_number(out, 13, 6, 1, rv(row, 5, 4));
    } else {
      // Fields 0 to 2 are shared with the other table; from here the numbering differs, and R1.2
      // and R1.3 sit in 4 and 5 instead of 10 and 11.
      field_number(out, 3, 8, 3, rv(row, 3, 3));
      if (top_above)
        field_dash(out, 4, 3);
      else
        field_number(out, 4, 6, 2, rv(row, 1, 2));
      if (bottom_above)
        field_dash(out, 5, 3);
      else
        field_number(out, 5, 6, 2, rv(row, 1, 3));
      field_number(out, 6, 6, 1, rv(row, 5, 3));
      field_number(out, 7, 6, 1, rv(row, 5, 4));
    }
  }
  placement_line(out, kSamePage, niken ? "NIKEN3.PFM" : "HYOJN3.PFM");
  repeat_header_clear(out);
  repeat_footer_clear(out);
  table_close(out);
}

// The seismic method and both apparent seismic tables come before the collapse angles and are left
// out for c = 0. Each side then gets its figure, soil table and angles in that order, active
// first.
void tie_length_case_pages(TextWriter& out, int c, const EarthPressureSide& active,
                           const EarthPressureSide& passive, const TieLengthCase& tie,
                           const HikaeSikHeader& h) {
  page_tie_length_conditions(out, tie, c, h);
  if (c != 0) {
    page_seismic_method(out, h);
    pages_apparent_seismic_table(out, active, 0, h);
    pages_apparent_seismic_table(out, passive, 1, h);
  }
  page_collapse_angle_figure(out, c, 0, h);
  // The band marks belong to the earth-pressure report: no header here carries them.
  pages_soil_table(out, c, BandLevels{}, active, 1);
  pages_active_collapse_angles(out, active, c);
  page_collapse_angle_figure(out, c, 1, h);
  pages_passive_soil_table(out, c, passive);
  pages_passive_collapse_angles(out, passive, c);
  pages_tie_length_rows(out, tie, c);
}

void tie_length_decision_page(TextWriter& out, const TieLengthDecision& d, int case_count) {
  if (case_count == 1) {
    placement_line(out, kNewPage, "TAI_LEN2.PFM");
  } else {
    placement_line(out, kNewPage, "TAI_LEN1.PFM");
    field_number(out, 0, 8, 3, d.v[0]);
    field_number(out, 1, 8, 3, d.v[1]);
    // Equal values take the second sign: 12.500 against 12.500 prints ＞.
    field_line(out, 2, d.v[0] < d.v[1] ? " ＜ " : " ＞ ");
  }
  field_number(out, 3, 8, 3, d.v[2]);
  field_number(out, 4, 8, 3, d.v[3]);
}
