// The band levels of the earth-pressure report and the passive intensity table.
#include "pages.h"
#include "report/page_data.h"

BandLevels band_levels(const DoatsuSikHeader& h) {
  return BandLevels{h.band_option, h.sea_bottom_level, h.sea_bottom_level_minus_10,
                    h.residual_water_level};
}

int pages_passive(TextWriter& out, const EarthPressureSide& side) {
  // Two lines for each printed row and 5 for the rest, so a side with 2 shown rows asks for 9.
  keep_lines(out, 2 * printed_rows(side) + 5);
  placement_line(out, kSamePage, "JU_DTP1.PFM");
  placement_line(out, kSamePage, "JU_DTPHD.PFM");
  repeat_header(out, "JU_DTPHD.PFM");
  for (int m = first_shown_row(side); m < static_cast<int>(side.rows.size()); ++m) {
    const EarthPressureRow& row = side.rows[static_cast<std::size_t>(m)];
    placement_line(out, kSamePage, "JU_DTP2.PFM");
    field_number(out, 0, 6, 2, rv(row, 1, 4));
    field_number(out, 1, 6, 2, rv(row, 1, 5));
    field_number(out, 2, 8, 3, rv(row, 3, 1));
    field_number(out, 3, 8, 3, rv(row, 3, 2));
    // The r[5] pair is printed for sand alone; other rows get dashes, so fields 4 and 5 are filled
    // either way.
    if (is_sand(row)) {
      field_number(out, 4, 8, 4, rv(row, 5, 1));
      field_number(out, 5, 8, 4, rv(row, 5, 2));
    } else {
      field_dash(out, 4, 4);
      field_dash(out, 5, 4);
    }
    field_number(out, 6, 8, 3, rv(row, 6, 3));
    field_number(out, 7, 8, 3, rv(row, 6, 4));
  }
  placement_line(out, kSamePage, kBlankTemplate);
  // Ends the repetition set before the loop; left on, this table's heading would carry over to the
  // pages that follow.
  repeat_header_clear(out);
  return 0;
}
