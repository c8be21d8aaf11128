/*
 * Prints two files for a design case: the trial toe positions with the resulting embedment length,
 * and the moment and shear at each listed level of the pile. Each write_ function opens the case's
 * file, lets its pages_ counterpart fill it and closes it. Values come ready from the records and
 * go into numbered fields of the template placed just before them; the only arithmetic here is the
 * toe level.
 */
#include "pages_dc.h"

#include "case_file.h"
#include "moment_diagram.h"
#include "page_conventions.h"
#include "report/page_data.h"
#include "template_lines.h"

namespace {

void row_fields(TextWriter& out, const std::array<double, 4>& row) {
  for (int i = 0; i < 4; ++i) field_number(out, i, 10, 3, row[static_cast<std::size_t>(i)]);
}

// The toe position of trial row `r`, or a dash where the table has no such row.
void toe_field(TextWriter& out, int nn, const DeflectionEmbedment& e, int r) {
  if (r < 0) {
    field_dash(out, nn, 3);
  } else {
    field_number(out, nn, 7, 3, e.rows[static_cast<std::size_t>(r)][0]);
  }
}

}  // namespace

void write_dc_embedment(const NeireReport& state, int case_index, double factor,
                        const DeflectionEmbedment& embedment) {
  TextWriter out;
  open_case_file(out, CaseFile::embedment, case_index, "根入れの計算", state.run_info);
  pages_dc_embedment(out, case_index, embedment, factor, state.header.sea_bottom_level);
  out.close();
}

void pages_dc_embedment(TextWriter& out, int case_index, const DeflectionEmbedment& e,
                        double factor, double sea_bottom_level) {
  // Rows 0 to n - 1 are the trials and row n holds the result, so the record must fill n + 1 rows.
  // With n = 1 the interval shows a dash in field 99 and row 0 in field 98.
  const int n = e.trial_count;
  heading_line(out, 2, "根入れの計算");
  placement_line(out, kNewPage, "TYM_NEI1.PFM");
  field_number(out, 98, 7, 3, sea_bottom_level);
  field_number(out, 97, 3, 1, factor);
  placement_line(out, kSamePage, "TYM_NEHD.PFM");
  // Set for the trial rows only: it is cleared after the loop so that the closing templates do not
  // carry the table header.
  repeat_header(out, "TYM_NEHD.PFM");
  for (int r = 0; r < n; ++r) {
    placement_line(out, kSamePage, "TYM_NEI2.PFM");
    row_fields(out, e.rows[static_cast<std::size_t>(r)]);
  }
  repeat_header_clear(out);
  keep_lines(out, template_lines("TYM_NEI4.PFM") + template_lines("TYM_NEI9.PFM") +
                      template_lines("TYM_NEI5.PFM"));
  // The interval in which the deflection angle goes through zero: the last two trials.
  placement_line(out, kSamePage, "TYM_NEI4.PFM");
  toe_field(out, 99, e, n - 2);
  toe_field(out, 98, e, n - 1);
  placement_line(out, kSamePage, "TYM_NEI9.PFM");
  row_fields(out, e.rows[static_cast<std::size_t>(n)]);
  placement_line(out, kSamePage, "TYM_NEI5.PFM");
  field_number(out, 99, 3, 1, factor);
  field_number(out, 0, 7, 3, e.origin_level);
  subtracted_term(out, 3, 1, 7, 3, e.zero_angle_level);
  field_number(out, 2, 7, 3, e.embed_length);
  field_line(out, 4, case_name(case_index));
  // The toe level: an origin of 2.000 and a length of 6.500 give -4.500.
  field_number(out, 5, 7, 3, e.origin_level - e.embed_length);
  keep_lines(out, template_lines("TYM_NEI6.PFM"));
  placement_line(out, kSamePage, "TYM_NEI6.PFM");
  field_number(out, 0, 8, 3, e.rows[static_cast<std::size_t>(n)][2]);
}

void write_dc_moment(const NeireReport& state, int case_index, const MomentTable& moments,
                     const OtherForceList& forces, const LayeredPressure& loads) {
  TextWriter out;
  open_case_file(out, CaseFile::moment, case_index, "各深度の曲げモーメント", state.run_info);
  pages_dc_moment(out, moments);
  // The diagram goes into the same file as the table, so it has to be written before the close.
  write_moment_diagram(out, case_index, moments,
                       moment_level_list(forces, state.header.platform_bottom_level), loads,
                       state.reference_level, case_block(case_index, "曲げモーメント"));
  out.close();
}

void pages_dc_moment(TextWriter& out, const MomentTable& moments) {
  heading_line(out, 2, "最大曲げモーメントの算出");
  placement_line(out, kNewPage, "BLANK00.PFM");
  placement_line(out, kSamePage, "TYM_MOHD.PFM");
  repeat_header(out, "TYM_MOHD.PFM");
  // The record's two further rows are not listed.
  for (int r = 0; r < moments.row_count; ++r) {
    const MomentRow& row = moments.rows[static_cast<std::size_t>(r)];
    placement_line(out, kSamePage, "TYM_MO2.PFM");
    field_number(out, 0, 8, 3, row.level);
    field_number(out, 1, 14, 3, row.moment);
    field_number(out, 2, 10, 3, row.shear);
  }
  repeat_header_clear(out);
  keep_lines(out, template_lines("TYM_MO4.PFM"));
  // max_row and zero_row index the record's rows directly, so both must be set even when row_count
  // is 0.
  const MomentRow& max = moments.rows[static_cast<std::size_t>(moments.max_row)];
  placement_line(out, kSamePage, "TYM_MO4.PFM");
  field_number(out, 0, 8, 3, max.moment);
  field_number(out, 1, 7, 3, max.level);
  field_number(out, 2, 7, 3, moments.rows[static_cast<std::size_t>(moments.zero_row)].level);
}
