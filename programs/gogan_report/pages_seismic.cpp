/*
 * Prints the formula page of the seismic method and one table of apparent coefficients per side.
 * The method code is reduced to one of three table forms, which fixes the templates, the reserved
 * line count and the field layout of a row. The public functions choose the rows, merged for the
 * active side and plain for the passive one, and hand them to a single table routine. Each row
 * then decides from its levels against R.W.L. and from its soil which cells become dashes.
 */
#include "pages_seismic.h"

#include <cmath>
#include <vector>

#include "printed_rows.h"
#include "report/page_data.h"

namespace {

enum class Form { arai_yokoi, niken, hyojun };

// Methods 0 and 2 share the hyojun table although their formula pages differ.
Form form_of(const GoganSikHeader& h) {
  if (h.seismic_method == 3) return Form::arai_yokoi;
  return h.seismic_method == 1 ? Form::niken : Form::hyojun;
}

struct Templates {
  const char* first;
  const char* head;
  const char* row;
  int lines;  // first and heading templates, the closing blank line (and ARAYOKO3)
};

// The sums follow the templates: with two rows the arai_yokoi table reserves 9 + 2 x 3 = 15 lines
// and the other forms 7 + 6 = 13. The extra 2 are ARAYOKO3.
Templates templates_of(Form f) {
  switch (f) {
    case Form::arai_yokoi:
      return {"ARAYOKO1.PFM", "ARAYOKOH.PFM", "ARAYOKO2.PFM", 3 + 3 + 2 + 1};
    case Form::niken:
      return {"NIKEN1.PFM", "NIKEN_HD.PFM", "NIKEN2.PFM", 3 + 3 + 1};
    default:
      return {"HYOJN1.PFM", "HYOJN_HD.PFM", "HYOJN2.PFM", 3 + 3 + 1};
  }
}
constexpr int kRowLines = 3;  // ARAYOKO2, NIKEN2, HYOJN2

// Which positions of a row lie above R.W.L. and have no apparent coefficient.
struct Dashes {
  bool top = false;     // top above R.W.L.
  bool bottom = false;  // bottom at or above R.W.L.
  bool kd_top = false;  // the k' at the top: also at R.W.L. with header code 2
};

// The top test is strict and the bottom one is not, so a boundary at R.W.L. is above water for the
// row over it and below water for the row under it. With R.W.L. 0.5, a row from 2.0 to 0.5 has
// both set; the row starting at 0.5 has neither, and gets kd_top only if rwl_top_code is 2.
Dashes dashes_of(const GoganSikHeader& h, const DoatsuRow& r) {
  Dashes d;
  d.top = r.level_top > h.rwl;
  d.bottom = r.level_bottom >= h.rwl;
  d.kd_top = d.top || (std::fabs(r.level_top - h.rwl) <= 0.0001 && h.rwl_top_code == 2);
  return d;
}

void row_fields(TextWriter& out, const GoganSikHeader& h, Form f, const PrintedRow& p,
                bool passive) {
  const DoatsuRow& r = p.row;
  const Dashes d = dashes_of(h, r);
  // On the passive side cohesive rows have no apparent coefficient and no angle.
  const bool clay = passive && r.soil_kind != 1;
  field_number(out, 0, 6, 2, r.level_top);
  field_number(out, 1, 6, 2, r.level_bottom);
  field_number(out, 2, 6, 2, r.h);
  switch (f) {
    case Form::arai_yokoi:
      field_number(out, 3, 8, 3, r.gamma_t);
      field_number(out, 4, 8, 3, r.gamma);
      // The two sums depend on the top level alone, so a passive cohesive row below R.W.L. still
      // prints them.
      field_number_or_dash(out, 5, d.top, 4, 8, 3, r.ay_sum_gt);
      field_number_or_dash(out, 6, d.top, 4, 8, 3, r.ay_sum_gt10);
      field_number_or_dash(out, 7, passive, 4, 8, 3, r.w_bottom);
      field_number_or_dash(out, 8, d.kd_top || clay, 3, 6, 2, r.k_top);
      field_number_or_dash(out, 9, d.bottom || clay, 3, 6, 2, r.k_bottom);
      // The angles depend on side and soil only, so a row above R.W.L. prints them even where its
      // coefficients are dashed.
      field_number_or_dash(out, 10, clay, 3, 6, 1, r.theta_top);
      field_number_or_dash(out, 11, clay, 3, 6, 1, r.theta_bottom);
      break;
    case Form::niken:
      field_number(out, 3, 8, 3, r.gamma);
      field_number(out, 4, 8, 3, r.sum_gh_top);
      field_number(out, 5, 8, 3, r.sum_gh_bottom);
      field_number_or_dash(out, 6, passive, 4, 8, 3, r.w_top);
      field_number_or_dash(out, 7, passive, 4, 8, 3, r.w_bottom);
      field_number_or_dash(out, 8, d.top || clay, 4, 8, 3, r.gwhw_top);
      field_number_or_dash(out, 9, d.bottom || clay, 4, 8, 3, r.gwhw_bottom);
      // This form tests top and not kd_top, so rwl_top_code has no effect on its cells.
      field_number_or_dash(out, 10, d.top || clay, 3, 6, 2, r.k_top);
      field_number_or_dash(out, 11, d.bottom || clay, 3, 6, 2, r.k_bottom);
      field_number_or_dash(out, 12, clay, 3, 6, 1, r.theta_top);
      field_number_or_dash(out, 13, clay, 3, 6, 1, r.theta_bottom);
      break;
    case Form::hyojun:
      field_number(out, 3, 8, 3, r.gamma_t);
      field_number_or_dash(out, 4, d.kd_top || clay, 3, 6, 2, r.k_top);
      field_number_or_dash(out, 5, d.bottom || clay, 3, 6, 2, r.k_bottom);
      field_number_or_dash(out, 6, clay, 3, 6, 1, r.theta_top);
      field_number_or_dash(out, 7, clay, 3, 6, 1, r.theta_bottom);
      break;
  }
}

// `side`: the field 99 text of the whole platform's tables, none at an intermediate check point.
void table(TextWriter& out, const GoganSikHeader& h, const Doatsu& face,
           const std::vector<PrintedRow>& rows, const char* side, bool passive) {
  const Form f = form_of(h);
  const Templates t = templates_of(f);
  keep_lines(out, t.lines + kRowLines * static_cast<int>(rows.size()));
  placement_line(out, kSamePage, t.first);
  if (side != nullptr) field_line(out, 99, side);
  // Read from the last row of the face itself, not from the list being printed, which may be
  // filtered. The empty check is needed because back() on an empty vector is undefined.
  const double last_sum = face.rows.empty() ? 0.0 : face.rows.back().ay_sum_gh;
  const std::string caption =
      f == Form::arai_yokoi
          ? format("(設計震度 k = %6.2lf , ∑γh$Si$Z = %8.3lfkN/m$U2$Z)", h.kh, last_sum)
          : format("(設計震度 k = %6.2lf)", h.kh);
  placement_line(out, kSamePage, t.head);
  field_line(out, 98, caption);
  repeat_header(out, t.head);
  field_line(out, 98, caption);
  for (const PrintedRow& p : rows) {
    placement_line(out, kSamePage, t.row);
    row_fields(out, h, f, p, passive);
  }
  if (f == Form::arai_yokoi) placement_line(out, kSamePage, "ARAYOKO3.PFM");
  placement_line(out, kSamePage, "BLANK00.PFM");
  repeat_header_clear(out);
}

}  // namespace

void pages_seismic_formula(TextWriter& out, const GoganSikHeader& h) {
  heading_line(out, 2, "各層毎の震度及び地震合成角");
  switch (h.seismic_method) {
    case 0:
      placement_line(out, kSamePage, "SHINDO3.PFM");
      // Method 0 is the only one whose formula page takes a value from the header.
      field_number(out, 98, 6, 2, h.kd_given);
      break;
    case 1:
      placement_line(out, kSamePage, "SHINDO1.PFM");
      break;
    case 2:
      placement_line(out, kSamePage, "SHINDO2.PFM");
      break;
    default:
      placement_line(out, kSamePage, "SHINDO7.PFM");
      break;
  }
  placement_line(out, kSamePage, "SND_MSG1.PFM");
}

// For the hyojun form the rows before face.start_row are dropped ahead of table, so its reserved
// lines count only what is printed. The test uses each row's source and not its place in the list,
// which merging may have shifted.
void pages_seismic_active(TextWriter& out, const GoganSikHeader& h, const Doatsu& face,
                          bool whole) {
  std::vector<PrintedRow> rows = merged_rows(face);
  // The γ/(γ-10)·k table lists the rows from the head's start row.
  if (form_of(h) == Form::hyojun)
    std::erase_if(rows, [&](const PrintedRow& p) { return p.source < face.start_row; });
  table(out, h, face, rows, whole ? "1) 主働側" : nullptr, false);
}

// Every plain row is listed in all three forms, since start_row is not applied to this side.
void pages_seismic_passive(TextWriter& out, const GoganSikHeader& h, const Doatsu& passive) {
  table(out, h, passive, plain_rows(passive), "2) 受働側", true);
}
