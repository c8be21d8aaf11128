// Active coefficient and intensity table, its notes, and the clay of the sea-bottom band.
#include "common/rounding.h"
#include "formats/doatsu_sik_readers.h"
#include "pages.h"
#include "report/page_data.h"

namespace {

struct Rows {
  int first = 0;
  int end = 0;
};
Rows printed(const EarthPressureSide& side) {
  return Rows{first_shown_row(side), static_cast<int>(side.rows.size())};
}

const EarthPressureRow& at(const EarthPressureSide& side, int m) {
  return side.rows[static_cast<std::size_t>(m)];
}

bool in_platform_band(const DoatsuSikHeader& h, const EarthPressureSide& side, int m) {
  return h.platform_method == 3 && side.s5 <= m && m < side.s4;
}

// A cohesive row that lies partly inside the 10 m band below the sea bottom.
bool clay_in_band(const DoatsuSikHeader& h, const EarthPressureRow& row) {
  return !is_sand(row) && rv(row, 1, 5) < h.sea_bottom_level &&
         rv(row, 1, 4) > h.sea_bottom_level_minus_10;
}

int band_clay_rows(const DoatsuSikHeader& h, const EarthPressureSide& side) {
  int n = 0;
  const Rows rows = printed(side);
  for (int m = rows.first; m < rows.end; ++m) {
    if (clay_in_band(h, at(side, m)) && !in_platform_band(h, side, m)) ++n;
  }
  return n;
}

int negative_rows(const EarthPressureSide& side) {
  int n = 0;
  const Rows rows = printed(side);
  for (int m = rows.first; m < rows.end; ++m) n += rv(at(side, m), 9, 1) == 1.0 ? 1 : 0;
  return n;
}

// Lines of the notes that follow the table besides the negative-pressure note.
int platform_note_lines(const DoatsuSikHeader& h, const EarthPressureSide& side) {
  return (h.platform_method == 3 ? 5 : 0) + (h.platform_method != 1 && side.s4 >= 0 ? 5 : 0);
}

void fields_00_to_07(TextWriter& out, const EarthPressureRow& row) {
  level_load_fields(out, row);
  field_number(out, 6, 6, 1, rv(row, 6, 7));
  field_number(out, 7, 6, 1, rv(row, 6, 8));
}

void sand_coefficients(TextWriter& out, const EarthPressureRow& row, bool platform_band) {
  if (platform_band) {
    field_dash(out, 8, 4);
    field_dash(out, 9, 4);
  } else {
    field_number(out, 8, 8, 4, rv(row, 5, 1));
    field_number(out, 9, 8, 4, rv(row, 5, 2));
  }
  for (int nn = 10; nn <= 13; ++nn) field_dash(out, nn, 4);
}

// P1 into field p1_nn and P2 into p2_nn, each printed or dashed.
void p_pair(TextWriter& out, int p1_nn, bool p1, double p1_value, int p2_nn, bool p2,
            double p2_value) {
  if (p1) {
    field_number(out, p1_nn, 8, 3, p1_value);
  } else {
    field_dash(out, p1_nn, 4);
  }
  if (p2) {
    field_number(out, p2_nn, 8, 3, p2_value);
  } else {
    field_dash(out, p2_nn, 4);
  }
}

void normal_row(TextWriter& out, const DoatsuSikHeader& h, const EarthPressureRow& row,
                bool platform_band) {
  if (is_sand(row)) {
    sand_coefficients(out, row, platform_band);
  } else {
    field_dash(out, 8, 4);
    field_dash(out, 9, 4);
    const bool p1 = !platform_band && (h.normal_mode == 0 || h.normal_mode == 1);
    const bool p2 = !platform_band && h.normal_mode != 1;
    p_pair(out, 10, p1, rv(row, 5, 5), 11, p1, rv(row, 5, 6));
    p_pair(out, 12, p2, rv(row, 6, 1), 13, p2, rv(row, 6, 2));
  }
}

// One end of a seismic clay row: P1 into p1_nn, P2 into p2_nn, a band mark into mark_nn.
void seismic_clay_end(TextWriter& out, const DoatsuSikHeader& h, bool in_band, bool platform_band,
                      int p1_nn, double p1_value, int p2_nn, double p2_value, int mark_nn) {
  if (in_band) {
    field_dash(out, p1_nn, 4);
    field_dash(out, p2_nn, 4);
    if (!platform_band) field_line(out, mark_nn, "※");
    return;
  }
  const bool p1 = !platform_band && (h.seismic_mode == 1 || h.seismic_mode == 2);
  const bool p2 = !platform_band && h.seismic_mode != 2;
  p_pair(out, p1_nn, p1, p1_value, p2_nn, p2, p2_value);
}

void seismic_row(TextWriter& out, const DoatsuSikHeader& h, const EarthPressureRow& row,
                 bool platform_band) {
  if (is_sand(row)) {
    sand_coefficients(out, row, platform_band);
    return;
  }
  const double top = rv(row, 1, 4);
  const double bottom = rv(row, 1, 5);
  const double l = h.sea_bottom_level;
  const double l10 = h.sea_bottom_level_minus_10;
  field_dash(out, 8, 4);
  seismic_clay_end(out, h, h.band_option == 4 && l10 < top && top <= l, platform_band, 10,
                   rv(row, 5, 5), 12, rv(row, 6, 1), 98);
  field_dash(out, 9, 4);
  seismic_clay_end(out, h,
                   (h.band_option == 1 || h.band_option == 4) && l10 <= bottom && bottom < l,
                   platform_band, 11, rv(row, 5, 6), 13, rv(row, 6, 2), 99);
}

void notes(TextWriter& out, const DoatsuSikHeader& h, const EarthPressureSide& side) {
  if (h.platform_method == 3) {
    const EarthPressureRow& upper = side_row(side, side.s5, "S.5");
    const EarthPressureRow& lower = side_row(side, side.s4, "S.4");
    placement_line(out, kSamePage, "ALF_MSG.PFM");
    field_number(out, 0, 7, 2, rv(upper, 1, 4));
    field_number(out, 1, 7, 2, rv(lower, 1, 4));
    field_number(out, 2, 8, 3, rv(upper, 6, 3));
    field_number(out, 3, 8, 3, rv(lower, 6, 3));
  }
  if (h.platform_method != 1 && side.s4 >= 0) {
    const EarthPressureRow& row = side_row(side, side.s4, "S.4");
    // Σγh from the ground surface to the platform bottom.
    double sum = 0.0;
    for (int m = side.s2; m < side.s3; ++m) {
      const EarthPressureRow& above = side_row(side, m, "S.2");
      sum += round_dec(rv(above, 3, 6) * rv(above, 2, 1), 3);
    }
    placement_line(out, kSamePage, "DAT_MSG.PFM");
    field_number(out, 0, 7, 2, rv(row, 1, 4));
    field_number(out, 1, 8, 3, sum);
  }
  if (negative_rows(side) > 0) {
    placement_line(out, kSamePage, "FU_DAT1.PFM");
    const Rows rows = printed(side);
    for (int m = rows.first; m < rows.end; ++m) {
      const EarthPressureRow& row = at(side, m);
      if (rv(row, 9, 1) != 1.0) continue;
      placement_line(out, kSamePage, "FU_DAT2.PFM");
      field_number(out, 0, 7, 2, rv(row, 1, 4));
      field_number(out, 1, 7, 2, rv(row, 1, 5));
      field_number(out, 2, 7, 2, rv(row, 9, 2));
    }
  }
}

// FU_DAT1 (2 lines) and one line per row with negative earth pressure.
int negative_note_lines(int negative) {
  return negative > 0 ? negative + 2 : 0;
}

// What seismic_band_pages writes: the band message (2 lines; none with band option 3) and the
// clay-band table (a 3-row header, one or two rows per band row, the closing blank line).
int seismic_note_lines(const DoatsuSikHeader& h, int band_rows) {
  if (band_rows == 0) return 0;
  if (h.band_option == 1) return 2 + band_rows + 4;
  if (h.band_option == 3) return h.no_decrease == 1 ? band_rows + 4 : 0;
  return 2 + 2 * band_rows + 4;
}

void seismic_band_pages(TextWriter& out, const DoatsuSikHeader& h, const EarthPressureSide& side) {
  if (h.band_option == 1) {
    placement_line(out, kSamePage, "JS_10MSG.PFM");
    pages_clay_band(out, h, side, 1);
  } else if (h.band_option == 3) {
    if (h.no_decrease == 1) pages_clay_band(out, h, side, 0);
  } else {
    placement_line(out, kSamePage, "JS_HKMSG.PFM");
    pages_clay_band(out, h, side, 2);
  }
}

// The seven values of a band row at the sea bottom (end 0) or 10 m below it (end 1). Σγh, c,
// P1 and P2 are the layer's values at that level, not at the layer's own top or bottom, so the
// row is labelled with that level: the layer bottom would name a level the values do not hold.
struct BandEnd {
  double level, ovb, w, c, p1, p2;
};
BandEnd band_end(const DoatsuSikHeader& h, const EarthPressureRow& row, int end) {
  return BandEnd{end == 0 ? h.sea_bottom_level : h.sea_bottom_level_minus_10,
                 rv(row, 7, 1 + end),
                 rv(row, 2, 2 + end),
                 rv(row, 7, 3 + end),
                 rv(row, 7, 5 + end),
                 rv(row, 7, 7 + end)};
}

void band_end_fields(TextWriter& out, const DoatsuSikHeader& h, const BandEnd& e, int first) {
  field_number(out, first, 6, 2, e.level);
  field_number(out, first + 1, 8, 3, e.ovb);
  field_number(out, first + 2, 8, 3, e.w);
  field_number(out, first + 3, 8, 3, e.c);
  p_pair(out, first + 4, h.seismic_mode == 1 || h.seismic_mode == 2, e.p1, first + 5,
         h.seismic_mode == 1 || h.seismic_mode == 3, e.p2);
  field_number(out, first + 6, 8, 3, e.p1 > e.p2 ? e.p1 : e.p2);
}

}  // namespace

int pages_coef_table(TextWriter& out, int case_flag, const DoatsuSikHeader& h,
                     const EarthPressureSide& side) {
  const Rows rows = printed(side);
  const int r = rows.end - rows.first;
  const int k = negative_rows(side);
  const bool seismic = case_flag != 0;
  const int band_rows = seismic && h.band_option != 2 ? band_clay_rows(h, side) : 0;
  // The title (3 lines), the header (2), two lines per row, the closing blank line and the notes.
  keep_lines(out, 2 * r + 6 + (seismic ? seismic_note_lines(h, band_rows) : 0) +
                      platform_note_lines(h, side) + negative_note_lines(k));
  const char* header = seismic ? "JS_DTKHD.PFM" : "JO_DTKHD.PFM";
  placement_line(out, kSamePage, seismic ? "JS_DTK1.PFM" : "JO_DTK1.PFM");
  placement_line(out, kSamePage, header);
  repeat_header(out, header);
  for (int m = rows.first; m < rows.end; ++m) {
    const EarthPressureRow& row = at(side, m);
    placement_line(out, kSamePage, seismic ? "JS_DTK2.PFM" : "JO_DTK2.PFM");
    fields_00_to_07(out, row);
    if (seismic) {
      seismic_row(out, h, row, in_platform_band(h, side, m));
    } else {
      normal_row(out, h, row, in_platform_band(h, side, m));
    }
    field_number(out, 14, 8, 3, rv(row, 6, 3));
    field_number(out, 15, 8, 3, rv(row, 6, 4));
  }
  repeat_header_clear(out);
  placement_line(out, kSamePage, kBlankTemplate);
  if (band_rows > 0) seismic_band_pages(out, h, side);
  notes(out, h, side);
  return 0;
}

int pages_clay_band(TextWriter& out, const DoatsuSikHeader& h, const EarthPressureSide& side,
                    int mode) {
  if (mode == 2) {
    placement_line(out, kSamePage, "JS_TOK4.PFM");
    repeat_header(out, "JS_TOK4.PFM");
  } else {
    const char* caption =
        mode == 0 ? "(海底面位置での土圧強度)" : "(海底面下-10 m 位置での土圧強度)";
    placement_line(out, kSamePage, "JS_TOK1.PFM");
    field_line(out, 99, caption);
    repeat_header(out, "JS_TOK1.PFM");
    field_line(out, 99, caption);
  }
  const Rows rows = printed(side);
  for (int m = rows.first; m < rows.end; ++m) {
    const EarthPressureRow& row = at(side, m);
    if (!clay_in_band(h, row) || in_platform_band(h, side, m)) continue;
    if (mode == 2) {
      placement_line(out, kSamePage, "JS_TOK5.PFM");
      band_end_fields(out, h, band_end(h, row, 0), 0);
      band_end_fields(out, h, band_end(h, row, 1), 7);
    } else {
      placement_line(out, kSamePage, "JS_TOK2.PFM");
      band_end_fields(out, h, band_end(h, row, mode), 0);
    }
  }
  repeat_header_clear(out);
  placement_line(out, kSamePage, kBlankTemplate);
  return 0;
}
