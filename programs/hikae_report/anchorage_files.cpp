/*
 * Writes the page files for the anchorage and the tie length from the results in a SIK file. One
 * reader is handed from step to step, so the calls must keep this order: the anchorage method,
 * then the tie length of each load case, then the final decision. Each step reads its records,
 * opens its own PDT file with a title and run line, lets the page functions fill it and closes it.
 */
#include "anchorage_files.h"

#include <memory>
#include <vector>

#include "common/allocate.h"
#include "formats/doatsu_sik.h"
#include "formats/doatsu_sik_readers.h"
#include "formats/hikae_sik_readers.h"
#include "lateral_constant_chart.h"
#include "pages_anchorage.h"
#include "pages_chang.h"
#include "pages_koken.h"
#include "pages_tie_length.h"
#include "report/page_data.h"

namespace {

const char kKokenText[] = "(ERROR)-(控え工)港研方式用のメモリーが確保できません.";
const char kChangText[] = "(ERROR)-(控え工)チャンの方式用のメモリーが確保できません.";
// Indexed by load case, 0 ordinary and 1 seismic, so the detailed form can take at most two cases.
const char* const kDetailFirstText[2] = {
    "(ERROR)-控え工[港研方式]検討用の領域2[常  時]が確保できません.",
    "(ERROR)-控え工[港研方式]検討用の領域2[地震時]が確保できません."};
const char* const kDetailSecondText[2] = {
    "(ERROR)-控え工[港研方式]検討用の領域3[常  時]が確保できません.",
    "(ERROR)-控え工[港研方式]検討用の領域3[地震時]が確保できません."};
const char kActiveSideText[] = "(ERROR)-主働側崩壊角用のメモリーが確保できません.";
const char kPassiveSideText[] = "(ERROR)-受働側崩壊角用のメモリーが確保できません.";
const char kTieLengthText[] = "(ERROR)-タイ材長さ用のメモリーが確保できません.";

// H2.2 from 0.0001 on asks for the detailed form of the pages.
bool detailed(const HikaeSikHeader& h) {
  return h.item_55 >= 0.0001;
}

void anchorage_head(TextWriter& out, const std::string& field_99) {
  placement_line(out, kNewPage, "HKE_TITL.PFM");
  field_line(out, 99, field_99);
}

// The head groups of both methods, the corroded-section chart and the lateral-constant chart.
void head_groups(TextWriter& out, const AnchorageView& b, const HikaeSikHeader& h,
                 LateralChart chart) {
  page_anchor_conditions(out, b);
  pages_anchor_section(out, b, h.item_5);
  // The item number returned here is passed on to page_lateral_constant, so the width pages have
  // to come first.
  const int item = pages_effective_width(out, b);
  corroded_section_figure(out, b);
  page_lateral_constant(out, b.at(2, 4), item, h.anchorage_method, h.item_50);
  // Takes the same b.at(2, 4) and item_50 as the page before it, so the chart and the text show
  // the same values.
  draw_lateral_constant_chart(chart, h.item_50, b.at(2, 4));
}

void chang_file(TextReader& in, const HikaeReport& state) {
  const HikaeSikHeader& h = state.header;
  const auto chang = allocate_cleared<ChangResult>(kChangText);
  // Read before the page file is opened, so a run that ends in the reader has not yet created
  // WBRM3030.PDT.
  read_sik_chang(in, *chang);
  TextWriter out;
  open_page_file(out, "WBRM3030.PDT", "控え工(チャンの方式)の検討", RunLine::right_aligned, state);
  anchorage_head(out, "控え工（チャンの方式）の検討");
  const AnchorageView b{*chang, false};
  head_groups(out, b, h, LateralChart::chang);
  // The page functions of this method take the form as a number, 2 for detailed and 1 for short.
  const int form = detailed(h) ? 2 : 1;
  pages_chang_stiffness(out, b);
  pages_chang_moment(out, b, form, h.case_count);
  page_chang_length(out, b);
  pages_chang_displacement(out, b, form, h.case_count);
  out.close();
}

// The 港研 method: method 1 on C-type ground, method 2 on S-type ground.
void koken_file(TextReader& in, const HikaeReport& state) {
  const HikaeSikHeader& h = state.header;
  const auto koken = allocate_cleared<KokenResult>(kKokenText);
  read_sik_koken(in, *koken);
  // Owns the detail records, two per load case; it lives to the end of the function, so they are
  // still there while the pages are written.
  std::vector<std::unique_ptr<KokenDetailLines>> records;
  std::vector<KokenCaseView> cases;
  // The case records are read only for the detailed form; the short form leaves cases empty and
  // does not use it.
  if (detailed(h)) {
    for (int c = 0; c < h.case_count; ++c) {
      records.push_back(allocate_cleared<KokenDetailLines>(kDetailFirstText[c]));
      records.push_back(allocate_cleared<KokenDetailLines>(kDetailSecondText[c]));
      // After the two push_backs the last two entries are the pair of case c: indices 0 and 1 for
      // case 0, 2 and 3 for case 1.
      read_sik_koken_case(in, c, *records[records.size() - 2], *records.back());
    }
    // Steps by two to put each pair together again, so cases[c] holds both records of load case c.
    for (std::size_t k = 0; k < records.size(); k += 2)
      cases.push_back({*records[k], *records[k + 1]});
  }
  const int g = h.anchorage_method;
  TextWriter out;
  open_page_file(out, "WBRM3030.PDT", "控え工(港研方式)の検討", RunLine::right_aligned, state);
  anchorage_head(
      out, g == 1 ? "控え工（港研方式 Ｃ型地盤）の検討" : "控え工（港研方式 Ｓ型地盤）の検討");
  const AnchorageView b{*koken, true};
  head_groups(out, b, h, g == 1 ? LateralChart::koken_c : LateralChart::koken_s);
  pages_koken_basis(out, b, g, detailed(h));
  // Both forms share the head and basis pages and write to the same file; only the stress pages
  // are found in the detailed form alone.
  if (detailed(h)) {
    pages_koken_detail(out, b, cases, g);
    pages_koken_stress(out, b, h.case_count);
    pages_koken_length_detail(out, b, h.case_count);
    pages_koken_displacement_detail(out, b, h.case_count);
  } else {
    pages_koken_moment(out, b, g, h.case_count);
    pages_koken_length(out, b, g, h.case_count);
    pages_koken_displacement(out, b, g, h.case_count);
  }
  out.close();
}

void tie_length_file(TextReader& in, int case_flag, const HikaeReport& state) {
  const char* label = case_flag == 0 ? "[常  時]" : "[地震時]";
  const auto active = allocate_record<EarthPressureSide>(kActiveSideText);
  const auto passive = allocate_record<EarthPressureSide>(kPassiveSideText);
  const std::string sides = std::string("土圧データ") + label;
  // The active side is read before the passive side, and both before the tie length of the same
  // case; swapping the calls would put one side's data into the other's record.
  read_doatsu_sik_side(in, *active, sides + "[主働側]");
  read_doatsu_sik_side(in, *passive, sides + "[受働側]");
  const auto tie_length = allocate_record<TieLengthCase>(kTieLengthText);
  read_sik_tie_length(in, case_flag, *tie_length);
  TextWriter out;
  open_page_file(out, case_flag == 0 ? "WBRM3040.PDT" : "WBRM3050.PDT",
                 std::string(label) + "タイ材長さの検討", RunLine::right_aligned, state);
  // The form goes only into the file of case 0, so it appears once even when a second case is
  // written.
  if (case_flag == 0) placement_line(out, kNewPage, "TAILEN.PFM");
  tie_length_case_pages(out, case_flag, *active, *passive, *tie_length, state.header);
  out.close();
}

// Must run after the tie-length files of all load cases, since it reads on from where they left
// the reader.
void decision_file(TextReader& in, const HikaeReport& state) {
  TieLengthDecision decision;
  read_sik_tie_length_result(in, decision);
  TextWriter out;
  open_page_file(out, "WBRM3060.PDT", "タイ材長さの決定", RunLine::right_aligned, state);
  tie_length_decision_page(out, decision, state.header.case_count);
  out.close();
}

}  // namespace

// Creates the file and writes the title and then the run line, so callers add their pages after
// it. The form chooses between the two layouts of the run line; the callers here all use the
// right-aligned one.
void open_page_file(TextWriter& out, const char* name, const std::string& title, RunLine form,
                    const HikaeReport& state) {
  out.create_or_fatal(name);
  title_line(out, title);
  if (form == RunLine::eight_blanks)
    run_line(out, state.run_info);
  else
    run_line_right(out, state.run_info);
}

void anchorage_files(TextReader& in, const HikaeReport& state) {
  const int method = state.header.anchorage_method;
  // Methods 1 and 2 share one writer, which tells them apart by the ground type; any other value
  // is taken as the Chang method.
  if (method == 1 || method == 2)
    koken_file(in, state);
  else
    chang_file(in, state);
  // With one load case only WBRM3040.PDT is written; a second adds WBRM3050.PDT.
  for (int c = 0; c < state.header.case_count; ++c) tie_length_file(in, c, state);
  decision_file(in, state);
}
