/*
 * Writes the opening blocks of the pile chapter as page data: heading lines, template placements,
 * and numbered fields that fill the template placed just before them. The chapter-head writers put
 * out conditions, collapse angles and section properties, and return a block number that goes into
 * write_pile_constants as k. Nearly every block first states its line count through keep_lines, so
 * a change to what a block places must also change its count. The functions only read the report
 * state and append to the writer, which makes call order the page order.
 */
#include "condition_pages.h"

#include "report/page_data.h"

namespace {

// Page lines of the templates these pages place (their second lines), for the "$R" counts.
constexpr int kBlankLines = 1;
constexpr int kSectionHeadLines = 4;   // KU_DMN1, KU_RDMN1
constexpr int kHSectionHeadLines = 5;  // KU_HDMN1
constexpr int kConstantHeadLines = 2;  // KU_STEI1, KU_STEI5
constexpr int kConstantFootLines = 1;  // KU_STEI3, KU_STEI7
constexpr int kCentroidLines = 9;      // KU_JUSN
constexpr int kCentroidRowLines = 2;   // KU_X

// Indexed by set. Without corrosion the single set still prints the first label.
const char* const kSetLabels[2] = {"(腐食前)", "(腐食後)"};

// The value of corrosion_sets is a mark, not a count: 2 gives one set, and any other value gives
// two, before and after corrosion.
int set_count(const KuihanReport& state) {
  return state.corrosion_sets() != 2 ? 2 : 1;
}

// Grade 1 is SKK400; every other value prints as SKK490.
void material_line(TextWriter& out, int nn, int grade) {
  field_line(out, nn, grade == 1 ? "  SKK400" : "  SKK490");
}

// One pile's row: D (1 place) or the connection level (3 places), t, A, I, Z and the material.
void section_row(TextWriter& out, const char* row_template, std::size_t i, const SectionRow& r,
                 int first_places, int grade) {
  placement_line(out, kSamePage, row_template);
  field_line(out, 0, pile_label(static_cast<int>(i)));
  field_number(out, 1, 8, first_places, r.d_or_level);
  field_number(out, 2, 8, 1, r.t_mm);
  field_number(out, 3, 8, 1, r.a_cm2);
  field_number(out, 4, 10, 0, r.i_cm4);
  field_number(out, 5, 8, 0, r.z_cm3);
  material_line(out, 6, grade);
}

void chapter_opening(TextWriter& out) {
  heading_line(out, 0, "杭反力の算定");
  placement_line(out, kNewPage, "BLANK00.PFM");
  heading_line(out, 1, "杭の諸元");
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void conditions_and_angles(TextWriter& out, const KuihanReport& state) {
  write_design_conditions(out, state);
  for (std::size_t c = 0; c < state.collapse.size(); ++c) {
    write_collapse_angles(out, state.collapse[c], static_cast<int>(c));
  }
}

// The heading of a section-property block and its opening blank line.
void section_heading(TextWriter& out, int keep, const char* heading) {
  // The count goes out ahead of the heading, so callers add 2 for the heading and the blank line
  // written here.
  keep_lines(out, keep);
  heading_line(out, 2, heading);
  placement_line(out, kSamePage, "BLANK00.PFM");
}

}  // namespace

std::string pile_label(int pile) {
  return format("P%d", pile + 1);
}

void write_design_conditions(TextWriter& out, const KuihanReport& state) {
  const gaibu& g = state.header;
  static const int kConditionLines[3] = {11, 5, 9};  // KU_JKN1, KU_JKN2, KU_JKN3
  const bool corrosion = state.corrosion_sets() != 2;
  // pile_method must be 1 to 3, since it indexes the table here and names the template below. The
  // 6 belongs to KU_FSK and must follow the same condition as its placement. Method 1 with
  // corrosion gives 11 + 6 + 1 = 18.
  keep_lines(out, kConditionLines[g.pile_method - 1] + (corrosion ? 6 : 0) + kHeadingLines);
  heading_line(out, 2, "設計条件");
  placement_line(out, kSamePage, format("KU_JKN%d.PFM", g.pile_method));
  field_line(out, 0, g.type_name);
  if (g.pile_method == 1) {
    field_line(out, 1,
               g.tip_condition == 1   ? "自  由"
               : g.tip_condition == 2 ? "ヒンジ"
                                      : "固  定");
  }
  // Method 2 skips fields 1 and 2, so its field numbers run 0, 3; the numbers are template slots
  // and don't close up.
  if (g.pile_method != 2) {
    const int d = g.driving_method;
    field_line(out, 2,
               d == 1             ? "打込鋼管"
               : d == 2 || d == 3 ? "中堀鋼管"
               : d == 4           ? "場所打ち"
               : d == 5           ? "打込 PC "
                                  : "中堀 PC ");
  }
  field_number(out, 3, 6, 1, state.young_modulus());
  if (corrosion) {
    placement_line(out, kSamePage, "KU_FSK.PFM");
    field_line(out, 0, format("%3d", g.service_life));
    field_number(out, 1, 5, 3, g.corrosion_rate);
    field_number(out, 2, 5, 2, g.corrosion);
  }
}

void write_collapse_angles(TextWriter& out, const SikCollapse& collapse, int c) {
  constexpr int kTitleLines = 2;  // AV_ZITA1
  constexpr int kHeadLines = 2;   // AV_ZITAH
  constexpr int kLayerLines = 3;  // AV_ZITA2
  const int n = static_cast<int>(collapse.rows.size());
  // Only the first case carries the block heading and its blank line, matching the branch below.
  // Three layers in case 0 give 2 + 2 + 2 + 9 + 1 = 16; four layers in case 1 give 2 + 2 + 12 + 1
  // = 17.
  const int opening = c == 0 ? kHeadingLines + kBlankLines : 0;
  keep_lines(out, opening + kTitleLines + kHeadLines + kLayerLines * n + kBlankLines);
  if (c == 0) {
    heading_line(out, 2, "崩壊角");
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
  placement_line(out, kSamePage, "AV_ZITA1.PFM");
  field_line(out, 99, c == 0 ? "1) 常  時の崩壊角" : "2) 地震時の崩壊角");
  placement_line(out, kSamePage, "AV_ZITAH.PFM");
  for (const auto& row : collapse.rows) {
    placement_line(out, kSamePage, "AV_ZITA2.PFM");
    field_number(out, 0, 6, 2, row[0]);
    field_number(out, 1, 6, 2, row[1]);
    field_number(out, 2, 6, 1, row[2]);
    field_number(out, 3, 6, 1, row[3]);
    field_number(out, 4, 6, 1, row[4]);
  }
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void write_section_properties(TextWriter& out, const KuihanReport& state) {
  const int sets = set_count(state);
  const int n = state.counts.piles;
  // Five piles in two sets give (5 + 4 + 1) · 2 + 2 = 22. The count uses counts.piles while the
  // rows come from the vectors, so the two sizes must agree.
  section_heading(out, (n + kSectionHeadLines + kBlankLines) * sets + 2, "杭の断面性能");
  const std::vector<SectionRow>& first = state.sections[0];
  for (int s = 0; s < sets; ++s) {
    placement_line(out, kSamePage, "KU_DMN1.PFM");
    field_line(out, 0, kSetLabels[s]);
    const std::vector<SectionRow>& rows = state.sections[static_cast<std::size_t>(s)];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The grade is read from the set before corrosion even for the second set, so sections[0]
      // must be at least as long as the set being written.
      section_row(out, "KU_DMN2.PFM", i, rows[i], 1, first[i].grade);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

void write_h_section_properties(TextWriter& out, const KuihanReport& state) {
  const int sets = set_count(state);
  const int n = state.counts.piles;
  // The H table head is one line longer than the pipe one: five piles in two sets give (5 + 5 + 1)
  // · 2 + 2 = 24.
  section_heading(out, (n + kHSectionHeadLines + kBlankLines) * sets + 2, "杭の断面性能");
  for (int s = 0; s < sets; ++s) {
    placement_line(out, kSamePage, "KU_HDMN1.PFM");
    field_line(out, 0, kSetLabels[s]);
    const std::vector<HSectionRow>& rows = state.h_sections[static_cast<std::size_t>(s)];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      placement_line(out, kSamePage, "KU_HDMN2.PFM");
      field_line(out, 0, pile_label(static_cast<int>(i)));
      for (int d = 0; d < 4; ++d) field_number(out, 1 + d, 6, 0, rows[i].dims[d]);
      field_number(out, 5, 8, 1, rows[i].a_cm2);
      field_number(out, 6, 10, 0, rows[i].i_cm4);
      field_number(out, 7, 8, 0, rows[i].z_cm3);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

// Only the piles flagged as connected get a row, so the block keeps the rows it places.
void write_connected_section_properties(TextWriter& out, const KuihanReport& state) {
  const int sets = set_count(state);
  int rows_placed = 0;
  for (int s = 0; s < sets; ++s) {
    for (const SectionRow& r : state.connected_sections[static_cast<std::size_t>(s)]) {
      // Flags are counted in each set separately, as the writing loop tests them. Two flagged
      // piles in both sets add 4 rows, for 5 · 2 + 4 + 2 = 16; with none flagged the table heads
      // still appear and the count is 12.
      rows_placed += r.mark != 0 ? 1 : 0;
    }
  }
  section_heading(out, (kSectionHeadLines + kBlankLines) * sets + rows_placed + 2,
                  "連結杭の断面性能");
  const std::vector<SectionRow>& first = state.connected_sections[0];
  for (int s = 0; s < sets; ++s) {
    placement_line(out, kSamePage, "KU_RDMN1.PFM");
    field_line(out, 0, kSetLabels[s]);
    const std::vector<SectionRow>& rows = state.connected_sections[static_cast<std::size_t>(s)];
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // Skipping keeps the index, so a row's label stays the pile's own number: if only the third
      // pile is flagged, its row reads P3.
      if (rows[i].mark == 0) continue;
      section_row(out, "KU_RDMN2.PFM", i, rows[i], 3, first[i].grade);
    }
    placement_line(out, kSamePage, "BLANK00.PFM");
  }
}

int write_pile_chapter_head(TextWriter& out, const KuihanReport& state) {
  chapter_opening(out);
  conditions_and_angles(out, state);
  write_section_properties(out, state);
  // The number looks ahead to the constants block, which write_pile_constants adds later:
  // conditions, angles, section properties and constants make 4, and the connected block makes it
  // 5.
  if (state.counts.connected != 1) return 4;
  write_connected_section_properties(out, state);
  return 5;
}

// The connected flag is not consulted here, so the number is fixed.
int write_pile_chapter_head_h(TextWriter& out, const KuihanReport& state) {
  chapter_opening(out);
  conditions_and_angles(out, state);
  write_h_section_properties(out, state);
  return 4;
}

void write_pile_constant_block(TextWriter& out, const KuihanReport& state) {
  // One case selects a separate template family, KU_STEI5 to 7, whose rows leave out field 2, the
  // second protrusion. Head, row and foot must all come from the same family.
  const bool one_case = state.counts.cases == 1;
  const int n = static_cast<int>(state.pile_specs.piles.size());
  // The layout figure is placed alone and takes no template line.
  keep_lines(
      out, kHeadingLines + kBlankLines + kConstantHeadLines + n + kConstantFootLines + kBlankLines);
  heading_line(out, 2, "杭の諸定数");
  placement_line(out, kSamePage, "BLANK00.PFM");
  figure_line(out, kSamePage, "KUITEI.PZK");
  placement_line(out, kSamePage, one_case ? "KU_STEI5.PFM" : "KU_STEI1.PFM");
  for (std::size_t i = 0; i < state.pile_specs.piles.size(); ++i) {
    const PileConstant& p = state.pile_specs.piles[i];
    placement_line(out, kSamePage, one_case ? "KU_STEI6.PFM" : "KU_STEI2.PFM");
    field_line(out, 0, pile_label(static_cast<int>(i)));
    field_number(out, 1, 8, 3, p.protrusion[0]);
    if (!one_case) field_number(out, 2, 8, 3, p.protrusion[1]);
    // Length is printed for method 1 only; the other methods get four dashes in its place.
    field_number_or_dash(out, 3, state.header.pile_method != 1, 4, 8, 3, p.length);
    // As KUIHAN.CAL gives it (positive: the toe lies landward); KUIHAN.SIK holds the opposite.
    field_number(out, 4, 8, 1, 0.0 - p.batter);
    field_line(out, 5, format("%8d", p.per_row));
    field_number(out, 6, 8, 3, p.from_reference);
  }
  placement_line(out, kSamePage, one_case ? "KU_STEI7.PFM" : "KU_STEI3.PFM");
  // The sum is taken from the record, not added up from the rows above.
  field_line(out, 0, "∑L = " + fixed(8, 3, state.pile_specs.sum));
  placement_line(out, kSamePage, "BLANK00.PFM");
}

void write_centroid_block(TextWriter& out, const KuihanReport& state, int k) {
  const SikPileConstants& specs = state.pile_specs;
  const int n = static_cast<int>(specs.piles.size());
  // Each pile's template takes two lines, so five piles give 1 + 9 + 2 · 5 = 20.
  keep_lines(out, kHeadingLines + kCentroidLines + kCentroidRowLines * n);
  heading_line(out, 2, "杭の重心及び重心から各杭までの距離");
  placement_line(out, kSamePage, "KU_JUSN.PFM");
  field_line(out, 99, format("(%d)", k + 1));
  field_number(out, 0, 6, 3, specs.sum);
  field_line(out, 1, format("%3d", n));
  field_number(out, 2, 6, 3, specs.centre);
  for (int i = 0; i < n; ++i) {
    const PileConstant& p = specs.piles[static_cast<std::size_t>(i)];
    placement_line(out, kSamePage, "KU_X.PFM");
    field_line(out, 99, format("%d", i + 1));
    field_number(out, 0, 6, 3, specs.centre);
    field_number(out, 1, 6, 3, p.from_reference);
    // Signed distance from the centroid: 3.800 - 1.250 prints 2.550, and a pile whose reference
    // distance exceeds the centroid's comes out negative.
    field_number(out, 2, 6, 3, specs.centre - p.from_reference);
  }
}

void write_pile_constants(TextWriter& out, const KuihanReport& state, int k) {
  write_pile_constant_block(out, state);
  if (state.eccentricity_pages()) write_centroid_block(out, state, k);
  // Each case's figure starts its own page, and the names count from zero: two cases place
  // KU_ZIT00 and KU_ZIT01. Only the name is written here, so the figure files have to be supplied
  // separately.
  for (int c = 0; c < state.counts.cases; ++c) {
    figure_line(out, kNewPage, format("KU_ZIT%02d.PZK", c));
  }
}
