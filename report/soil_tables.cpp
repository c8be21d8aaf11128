// Soil-constant tables of the active side and the passive coefficient table, shared by the
// earth-pressure and the anchorage reports.
#include "soil_tables.h"

#include "common/rounding.h"
#include "page_data.h"

namespace {

const char kBlank[] = "BLANK00.PFM";

// Fields 00-07, common to every soil-constant table; `sand_dashes` fills c for sandy soil.
void soil_columns(TextWriter& out, const EarthPressureRow& row, int sand_dashes) {
  field_number(out, 0, 6, 2, rv(row, 1, 4));
  field_number(out, 1, 6, 2, rv(row, 1, 5));
  field_number(out, 2, 6, 2, rv(row, 2, 1));
  // Either branch fills all of fields 03 to 05, so no row leaves one open: sand prints R4.1 and
  // dashes 04 and 05, other soil does the reverse.
  if (is_sand(row)) {
    field_number(out, 3, 6, 1, rv(row, 4, 1));
    field_dash(out, 4, sand_dashes);
    field_dash(out, 5, sand_dashes);
  } else {
    field_dash(out, 3, 3);
    field_number(out, 4, 8, 3, rv(row, 4, 5));
    field_number(out, 5, 8, 3, rv(row, 4, 6));
  }
  field_number(out, 6, 8, 3, rv(row, 3, 6));
  // The product takes the stored values, not the printed ones: 0.3004 and 10.00 print as 0.300 and
  // 10.00, but give 3.004 here.
  field_number(out, 7, 8, 3, round_dec(rv(row, 3, 6) * rv(row, 2, 1), 3));
}

// Seismic k and θ at the bottom of a row; a cohesive bottom inside the sea-bottom band, below
// the residual water level, is marked, and its values are dashed unless it lies on L - 10.
void seismic_bottom(TextWriter& out, const BandLevels& band, const EarthPressureRow& row,
                    int no_mark) {
  const double bottom = rv(row, 1, 5);
  // With the sea bottom at -10, the band bottom at -20, residual water at 0 and option 1 or 4, a
  // clay row ending at -15 is marked and dashed. One ending at -20 is marked but keeps its values,
  // and one ending at -10 is not marked, as the upper limit is exclusive.
  const bool marked = no_mark == 0 && bottom < band.residual_water_level &&
                      (band.band_option == 1 || band.band_option == 4) && rv(row, 1, 1) == 2.0 &&
                      band.band_bottom_level <= bottom && bottom < band.sea_bottom_level;
  if (marked && bottom > band.band_bottom_level) {
    field_dash(out, 9, 3);
    field_dash(out, 11, 3);
  } else {
    field_number(out, 9, 6, 2, rv(row, 1, 3));
    field_number(out, 11, 6, 1, rv(row, 5, 4));
  }
  // Option 1 shows a marked row by its dashes alone; option 4 adds the sign, also on the row that
  // ends at the band bottom and prints its values.
  if (marked && band.band_option == 4) field_line(out, 99, "※");
}

// Adding 0.0 keeps a minus zero (the passive side prints -β) off the page.
void angle_line(TextWriter& out, int nn, const char* lead, double beta, double delta) {
  field_line(out, nn, format("%s(β = %5.1f°, δ = %5.1f°)", lead, beta + 0.0, delta + 0.0));
}

}  // namespace

// Any case flag other than 0 selects the seismic templates, and with them a different set of
// fields from 08 on. The line count is written first, so the rows and the note must be known
// before anything is placed.
int pages_soil_table(TextWriter& out, int case_flag, const BandLevels& band,
                     const EarthPressureSide& side, int no_mark) {
  const bool seismic = case_flag != 0;
  const int r = printed_rows(side);
  int band_rows = 0;
  if (seismic && band.band_option == 4) {
    for (int m = first_shown_row(side); m < static_cast<int>(side.rows.size()); ++m) {
      const EarthPressureRow& row = side.rows[static_cast<std::size_t>(m)];
      // Tests for overlap with the band, not for where the row ends: with a band from -10 to -20,
      // a clay row from -8 to -12 counts, one from -20 to -25 does not.
      if (!is_sand(row) && rv(row, 1, 5) < band.sea_bottom_level &&
          rv(row, 1, 4) > band.band_bottom_level) {
        ++band_rows;
      }
    }
  }
  // The band note (two lines) closes the block only where marks are printed.
  const bool band_note = no_mark == 0 && band_rows > 0;
  // Three lines for each row, six for the rest and two for the note: four rows keep 18 lines, or
  // 20 with the note. A change to the templates placed below must be carried into these numbers.
  keep_lines(out, band_note ? 3 * r + 8 : 3 * r + 6);
  const char* header = seismic ? "JS_SDTTHD.PFM" : "JO_SDTTH.PFM";
  placement_line(out, kSamePage, seismic ? "JS_SDTT1.PFM" : "JO_SDTT1.PFM");
  placement_line(out, kSamePage, header);
  angle_line(out, 0, "", side.s7, side.s6);
  // Field lines belong to the template named last, so the repeated header needs its own angle line
  // besides that of the header just placed.
  repeat_header(out, header);
  angle_line(out, 0, "", side.s7, side.s6);
  for (int m = first_shown_row(side); m < static_cast<int>(side.rows.size()); ++m) {
    const EarthPressureRow& row = side.rows[static_cast<std::size_t>(m)];
    placement_line(out, kSamePage, seismic ? "JS_SDTT2.PFM" : "JO_SDTT2.PFM");
    soil_columns(out, row, seismic ? 3 : 4);
    if (seismic) {
      field_number(out, 8, 6, 2, rv(row, 1, 2));
      field_number(out, 10, 6, 1, rv(row, 5, 3));
      seismic_bottom(out, band, row, no_mark);
      field_number(out, 12, 6, 1, rv(row, 8, 4));
    } else {
      field_number(out, 8, 6, 1, rv(row, 8, 4));
    }
  }
  repeat_header_clear(out);
  placement_line(out, kSamePage, kBlank);
  if (band_note) {
    placement_line(out, kSamePage, "JS_DLMSG.PFM");
  }
  return 0;
}

// Built like the table above but without band marks or a note, so the kept lines depend on the row
// count alone.
int pages_passive_soil_table(TextWriter& out, int case_flag, const EarthPressureSide& side) {
  const bool seismic = case_flag != 0;
  keep_lines(out, 3 * printed_rows(side) + 6);
  const char* header = seismic ? "JS_DTTHD.PFM" : "JO_DTTHD.PFM";
  const char* lead = seismic ? "" : " ";
  placement_line(out, kSamePage, seismic ? "JS_DTT1.PFM" : "JO_DTT1.PFM");
  placement_line(out, kSamePage, header);
  // The passive side shows the angle with its sign turned: an s7 of 15 prints as -15.0.
  angle_line(out, 99, lead, -side.s7, side.s6);
  repeat_header(out, header);
  angle_line(out, 99, lead, -side.s7, side.s6);
  for (int m = first_shown_row(side); m < static_cast<int>(side.rows.size()); ++m) {
    const EarthPressureRow& row = side.rows[static_cast<std::size_t>(m)];
    placement_line(out, kSamePage, seismic ? "JS_DTT2.PFM" : "JO_DTT2.PFM");
    soil_columns(out, row, 4);
    if (!seismic) continue;
    if (is_sand(row)) {
      field_number(out, 8, 6, 2, rv(row, 1, 2));
      field_number(out, 9, 6, 2, rv(row, 1, 3));
      field_number(out, 10, 6, 1, rv(row, 5, 3));
      field_number(out, 11, 6, 1, rv(row, 5, 4));
    } else {
      // Only sand has seismic values in this table; other soil gets dashes in all four fields, 08
      // to 11.
      for (int nn = 8; nn <= 11; ++nn) field_dash(out, nn, 3);
    }
  }
  placement_line(out, kSamePage, kBlank);
  repeat_header_clear(out);
  return 0;
}

// Writes field lines only, so the caller must first place a template that has fields 00 to 05.
void level_load_fields(TextWriter& out, const EarthPressureRow& row) {
  field_number(out, 0, 6, 2, rv(row, 1, 4));
  field_number(out, 1, 6, 2, rv(row, 1, 5));
  field_number(out, 2, 8, 3, rv(row, 3, 1));
  field_number(out, 3, 8, 3, rv(row, 3, 2));
  field_number(out, 4, 8, 3, rv(row, 2, 2));
  field_number(out, 5, 8, 3, rv(row, 2, 3));
}
