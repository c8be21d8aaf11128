/*
 * Reads KUIHAN.SIK once from front to back and writes the report's page-data files and figures
 * along the way. Each chapter function reads its records from the one shared TextReader, so the
 * calls must follow the order of the file, and a record is read even when its pages are not
 * wanted. KuihanReport carries what later chapters need: header, counts, section rows, pile
 * constants and the depths of the current case. Records used by one chapter alone are allocated
 * there, each with its own message, and are gone when the chapter ends.
 */
#include <memory>

#include "bearing_pages.h"
#include "common/allocate.h"
#include "condition_figure.h"
#include "condition_pages.h"
#include "footing_gkt.h"
#include "footing_kfk.h"
#include "formats/kuihan_sik_readers.h"
#include "formats/prt_no.h"
#include "formats/t_progsw.h"
#include "kuihan_report.h"
#include "layout_figures.h"
#include "moment_figure.h"
#include "nsf_pages.h"
#include "reaction_pages.h"
#include "report/page_data.h"
#include "report_state.h"
#include "stress_pages.h"

namespace {

const char kSikMissing[] = "(ERROR)-報告書データファイル(KUIHAN.SIK)がオープンできません.";
const char kHSectionText[] = "(ERROR)-Ｈ形鋼断面性能用のメモリーが確保できません.";
const char kPipeSectionText[] = "(ERROR)-鋼管・任意杭断面性能用のメモリーが確保できません.";
// Indexed by the case number, as kCaseLabels is, so the case count must not exceed two.
const char* const kCollapseText[2] = {"(ERROR)-崩壊角印字用のメモリー(常  時)が確保できません.",
                                      "(ERROR)-崩壊角印字用のメモリー(地震時)が確保できません."};
const char kPileSpecsText[] = "(ERROR)-杭の諸元用のメモリーが確保できません.";
const char kSuperstructureText[] = "(ERROR)-上部工構成座標用のメモリーが確保できません.";
const char kEccentricityText[] = "(ERROR)-合力の偏心量用のメモリーが確保できません.";
const char kElementText[] = "(ERROR)-杭の要素用のメモリーが確保できません.";
const char kAverageBetaText[] = "(ERROR)-平均のβ用のメモリーが確保できません.";
const char kSpringText[] = "(ERROR)-杭のバネ常数用のメモリーが確保できません.";
const char kReactionText[] = "(ERROR)-杭反力・作用力用のメモリーが確保できません.";
const char kMomentText[] = "(ERROR)-杭のｙｍｓ用のメモリーが確保できません.";
const char kEmbedmentText[] = "(ERROR)-根入れ長用のメモリーが確保できません.";
const char kJointText[] = "(ERROR)-継ぎ手位置用のメモリーが確保できません.";
const char kVerticalText[] = "(ERROR)-各杭に作用する鉛直力用のメモリーが確保できません.";
const char kHorizontalText[] = "(ERROR)-各杭に作用する水平力用のメモリーが確保できません.";
const char kDisplacementText[] = "(ERROR)-変位量用のメモリーが確保できません.";

const char kStressText[] = "(ERROR)-杭の応力計算用のメモリーが確保できません.";
const char kBearingText[] = "(ERROR)-杭の支持力用のメモリーが確保できません.";
const char kNsfText[] = "(ERROR)-負の周面摩擦用のメモリーが確保できません.";
const char kKfkText[] = "メモリー(kfk)を確保できません。";
const char kKkgText[] = "メモリー(kkg)を確保できません。";

// Takes the settings that come from files other than KUIHAN.SIK. The chapter counter starts at the
// number in PRT_NO.DAT and then counts on in the state only; the file is not written back.
void start_of_run(KuihanReport& state) {
  const TProgsw sw = read_t_progsw(TProgswUse::reals_used);
  state.centroid_mode = sw.mode_flag == 0;
  state.embed_target = sw.embed_target;
  state.section_change_target = sw.joint_target;
  state.chapter_counter = read_prt_no();
  read_cal_data_inf(state.run_info);
}

// Creates a page-data file with its title and run lines.
void open_page_file(TextWriter& out, const KuihanReport& state, const std::string& name,
                    const std::string& title) {
  out.create_or_fatal(name);
  title_line(out, title);
  run_line(out, state.run_info);
}

// Blocks come set by set: first the piles' own sections for every set, then the connected sections
// for every set. With corrosion_sets() at 1, pipe piles and connected piles that makes four
// blocks, sections[0], sections[1], connected_sections[0] and connected_sections[1], each with one
// row per pile.
void read_section_sets(TextReader& in, KuihanReport& state) {
  const int sets = state.corrosion_sets() == 1 ? 2 : 1;
  const int n = state.counts.piles;
  for (std::size_t s = 0; s < static_cast<std::size_t>(sets); ++s) {
    if (state.header.pile_type == 2) {
      auto rows = allocate_record<std::vector<HSectionRow>>(kHSectionText);
      read_h_section_properties(in, n, *rows);
      state.h_sections[s] = std::move(*rows);
    } else {
      auto rows = allocate_record<std::vector<SectionRow>>(kPipeSectionText);
      read_section_properties(in, n, *rows);
      state.sections[s] = std::move(*rows);
    }
  }
  // H piles (type 2) have no connected blocks to read even if the count says connected, so
  // connected_sections stays unfilled and stress_chapter has to check its size.
  if (state.header.pile_type == 2 || state.counts.connected != 1) return;
  for (std::size_t s = 0; s < static_cast<std::size_t>(sets); ++s) {
    auto rows = allocate_record<std::vector<SectionRow>>(kPipeSectionText);
    read_section_properties(in, n, *rows);
    state.connected_sections[s] = std::move(*rows);
  }
}

// Reading and writing alternate here: the chapter head is written from the sections and collapse
// angles already in the state, before the pile constants are read.
void pile_condition_file(TextReader& in, KuihanReport& state) {
  read_section_sets(in, state);
  for (int c = 0; c < state.counts.cases; ++c) {
    auto collapse = allocate_record<SikCollapse>(kCollapseText[c]);
    read_collapse_angles(in, *collapse);
    state.collapse.push_back(std::move(*collapse));
  }
  TextWriter out;
  open_page_file(out, state, "KUIH0000.PDT", "杭条件");
  // Either head writer returns a value that write_pile_constants takes, so the head has to be
  // written first.
  const int k = state.header.pile_type == 2 ? write_pile_chapter_head_h(out, state)
                                            : write_pile_chapter_head(out, state);
  auto specs = allocate_record<SikPileConstants>(kPileSpecsText);
  read_pile_specs(in, state.counts.piles, *specs);
  // Kept in the state because the layout figure and the moment pages of every case use them later.
  state.pile_specs = std::move(*specs);
  write_pile_constants(out, state, k);
  out.close();
}

void pile_layout(TextReader& in, KuihanReport& state) {
  state.superstructure = allocate_record<SikSuperstructure>(kSuperstructureText);
  read_superstructure(in, *state.superstructure);
  write_pile_layout_figure(*state.superstructure, state.pile_specs);
}

// The case gives the thousands digit and the page the last three: case 0, page 10 is KUIH1010.PDT,
// and case 1, page 11 is KUIH2011.PDT.
std::string case_file(int c, int page) {
  return format("KUIH%d%03d.PDT", c + 1, page);
}

std::string case_title(int c, const char* title) {
  return format("[%s]%s", kCaseLabels[c], title);
}

// Pile i reaches at least `depth` below its head.
void raise(std::vector<double>& depths, int i, double depth) {
  double& d = depths[static_cast<std::size_t>(i)];
  // Keeps the larger value, so a 9.0 after a 12.0 changes nothing. The depths must therefore be
  // reset for each case.
  d = std::max(d, depth);
}

// The embedment records and blocks of every pile, then the section-change records (read also
// when their blocks are not written).
void embedment_records(TextReader& in, TextWriter& out, KuihanReport& state, bool raise_depth) {
  for (int i = 0; i < state.counts.piles; ++i) {
    auto e = allocate_record<SikEmbedment>(kEmbedmentText);
    read_embedment(in, *e);
    write_embedment_block(out, state, *e, i);
    if (raise_depth) raise(state.pile_depths, i, e->closing[5]);
  }
  // A second loop, because the file holds the embedment records of all piles before the first
  // section-change record; merging the loops would mix up the two kinds.
  for (int i = 0; i < state.counts.piles; ++i) {
    auto joint = allocate_record<SikEmbedment>(kJointText);
    read_embedment(in, *joint);
    if (state.section_change_target > 0.0) write_section_change_block(out, state, *joint, i);
  }
}

void average_beta_records(TextReader& in, TextWriter& out, const KuihanReport& state, int c) {
  write_beta_heading(out, state, c);
  for (int i = 0; i < state.counts.piles; ++i) {
    auto a = allocate_record<SikAverageBeta>(kAverageBetaText);
    read_average_beta(in, *a);
    write_beta_block(out, *a, i);
  }
}

// The branch for every method but 2. It reads the elements or average β values, then springs,
// reactions, moment tables and embedment records. Where pile_depths comes from depends on the
// method: the moment tables for method 1, the embedment records for method 3.
void displacement_method_files(TextReader& in, KuihanReport& state, int c) {
  const int method = state.header.pile_method;
  const int n = state.counts.piles;
  TextWriter out;
  open_page_file(out, state, case_file(c, 1), case_title(c, "各杭のバネ常数"));
  // Only method 1 has element rows per pile in the file; any other method that gets here has
  // average β records in their place.
  if (method == 1) {
    for (int i = 0; i < n; ++i) {
      auto rows = allocate_record<std::vector<ElementRow>>(kElementText);
      read_pile_elements(in, *rows);
      write_element_block(out, state, *rows, i, c);
    }
  } else {
    average_beta_records(in, out, state, c);
  }
  auto springs = allocate_record<std::vector<std::array<double, 5>>>(kSpringText);
  read_spring_constants(in, n, *springs);
  write_spring_block(out, *springs, method);
  out.close();

  auto reactions = allocate_record<SikReactions>(kReactionText);
  read_pile_reactions(in, n, *reactions);
  write_reaction_file(state, *reactions, c);

  open_page_file(out, state, case_file(c, 10), case_title(c, "1mおきのモーメント"));
  for (int i = 0; i < n; ++i) {
    auto table = allocate_record<SikMomentTable>(kMomentText);
    read_moment_table(in, *table);
    write_moment_pages(out, *table, state.pile_specs, c, i);
    write_moment_figure(out, *table, state.pile_specs, c, i);
    // For method 1 the first value of the last row is the depth the table reaches. The check for
    // an empty table must stay, since back() on an empty vector is undefined.
    if (method == 1 && !table->rows.empty()) {
      raise(state.pile_depths, i, table->rows.back()[0]);
    }
  }
  out.close();

  open_page_file(out, state, case_file(c, 11),
                 case_title(c, method == 1 ? "根入れ長の算出(参考値)" : "根入れ長の算出"));
  // Method 3 takes its depths from the embedment records alone, so they start from zero here.
  // Method 1 keeps those of the moment tables, and its embedment lengths are titled as reference
  // values.
  if (method == 3) std::fill(state.pile_depths.begin(), state.pile_depths.end(), 0.0);
  embedment_records(in, out, state, method == 3);
  out.close();
}

// Has no spring, reaction or moment-table records. The one writer serves three page files in turn,
// each closed before the next is opened, and the depths come from the embedment records.
void design_standard_files(TextReader& in, KuihanReport& state, int c) {
  TextWriter out;
  open_page_file(out, state, case_file(c, 1), case_title(c, "平均のβの算出"));
  average_beta_records(in, out, state, c);
  out.close();

  open_page_file(out, state, case_file(c, 2), case_title(c, "各杭に作用する鉛直・水平力"));
  auto vertical = allocate_record<SikVertical>(kVerticalText);
  read_vertical_forces(in, *vertical);
  write_vertical_force_block(out, *vertical);
  auto horizontal = allocate_record<SikHorizontal>(kHorizontalText);
  read_horizontal_forces(in, *horizontal);
  write_horizontal_force_block(out, state, *horizontal);
  out.close();

  open_page_file(out, state, case_file(c, 3), case_title(c, "変位量・根入れ長"));
  auto displacement = allocate_record<SikHorizontal>(kDisplacementText);
  read_displacement(in, *displacement);
  write_displacement_block(out, *displacement);
  embedment_records(in, out, state, true);
  out.close();
}

void case_files(TextReader& in, KuihanReport& state, int c) {
  // Starts each case from zero; otherwise raise() would carry a deeper pile of the normal case
  // into the seismic one.
  state.pile_depths.assign(static_cast<std::size_t>(state.counts.piles), 0.0);
  auto e = allocate_record<SikEccentricity>(kEccentricityText);
  // Read whether or not the eccentricity pages are wanted: the reader has to get past it, and the
  // condition figure takes it too.
  read_eccentricity(in, state.counts.piles, *e);
  if (state.eccentricity_pages()) write_eccentricity_file(state, *e, c);
  // This is not the method code of KUIHAN.CAL: a job with code 1 there, the design standard,
  // arrives here as 2.
  if (state.header.pile_method == 2) {
    design_standard_files(in, state, c);
  } else {
    displacement_method_files(in, state, c);
  }
  // Drawn last, when the method's records have filled pile_depths for this case.
  write_condition_figure(state, *e, c);
}

// The stress blocks: the file holds one per pile and, with connected piles, the connection's right
// after it, read for every pile; then, for a pile marked connected in the section blocks, its lower
// section's. The connection and lower-section pages only for such a pile.
void stress_chapter(TextReader& in, KuihanReport& state) {
  TextWriter out;
  // Other pile types get no KUIH3000.PDT at all, but their records are still read so that the
  // bearing chapter starts at the right place.
  const bool pages = state.header.pile_type == 1 || state.header.pile_type == 2;
  if (pages) open_page_file(out, state, "KUIH3000.PDT", "杭の応力");
  const std::vector<SectionRow>& connected = state.connected_sections[0];
  for (int i = 0; i < state.counts.piles; ++i) {
    auto stress = allocate_record<std::array<SikStress, 2>>(kStressText);
    read_stress_check(in, (*stress)[0], (*stress)[1]);
    if (pages) write_stress_pages(out, state, *stress, i, StressRow::pile);
    if (state.counts.connected != 1) continue;
    // Overwrites the pile's own values, so their pages must be written before this. A pile takes
    // one read without connections, two with them, and three if it is marked connected.
    read_stress_check(in, (*stress)[0], (*stress)[1]);
    const auto k = static_cast<std::size_t>(i);
    // The size check comes first because the rows are missing for H piles; the mark is taken from
    // the first section set only.
    if (k >= connected.size() || connected[k].mark != 1) continue;
    if (pages) write_stress_pages(out, state, *stress, i, StressRow::connection);
    read_stress_check(in, (*stress)[0], (*stress)[1]);
    if (pages) write_stress_pages(out, state, *stress, i, StressRow::lower_section);
  }
  if (pages) out.close();
}

// KUIH4000.PDT, always written; a driving method without a bearing formula leaves it with its
// title and run lines (the records are read all the same).
void bearing_chapter(TextReader& in, KuihanReport& state) {
  const bool driven = state.header.driving_method == 1;
  const bool pages = bearing_group(state.header.driving_method) != BearingGroup::none;
  TextWriter out;
  open_page_file(out, state, "KUIH4000.PDT", "支持力の検討");
  for (int c = 0; c < state.counts.cases; ++c) {
    auto bearing = allocate_record<std::vector<SikBearing>>(kBearingText);
    bearing->resize(static_cast<std::size_t>(state.counts.piles));
    // The driven flag goes to the reader as well as to the choice of pages. All piles of a case
    // are read before any is written, since the head takes the whole list.
    for (SikBearing& b : *bearing) read_bearing_data(in, driven, b);
    if (!pages) continue;
    // Written once, from the records of the first case.
    if (c == 0) write_bearing_head(out, state, *bearing);
    for (int i = 0; i < state.counts.piles; ++i) {
      write_bearing_pile(out, state, (*bearing)[static_cast<std::size_t>(i)], c, i);
    }
  }
  out.close();
}

// One record per pile, with no loop over the cases, unlike the bearing chapter.
void nsf_chapter(TextReader& in, KuihanReport& state) {
  const bool driven = state.header.driving_method == 1;
  auto piles = allocate_record<std::vector<NsfPileRecord>>(kNsfText);
  piles->resize(static_cast<std::size_t>(state.counts.piles));
  for (NsfPileRecord& p : *piles) read_nsf_data(in, driven, p);
  write_nsf_chapter(state, *piles);
}

// Joint method 1 is the allowable-stress form and every other value the limit-state form. Both
// write KUIH6000.PDT, from records of different layout, so the choice must match what the file
// holds.
void footing_chapter(TextReader& in, KuihanReport& state) {
  if (state.header.joint_method == 1) {
    auto kfk = allocate_record<std::vector<KfkCaseRecord>>(kKfkText);
    read_footing_kfk_data(in, state.counts.piles, state.counts.cases, *kfk);
    write_footing_chapter_kfk(state, *kfk);
  } else {
    auto kkg = allocate_record<SikJointLsd>(kKkgText);
    read_footing_gkt_data(in, state.counts.piles, state.counts.cases, *kkg);
    write_footing_chapter_gkt(state, *kkg);
  }
}

}  // namespace

int kuihan_report_main() {
  KuihanReport state;
  start_of_run(state);
  TextReader in;
  in.open_or_fatal("KUIHAN.SIK", kSikMissing, WrittenBy::suite);
  read_kuihan_sik_header(in, state.header, state.counts);
  pile_condition_file(in, state);
  // Needs the pile constants that pile_condition_file has just stored.
  pile_layout(in, state);
  for (int c = 0; c < state.counts.cases; ++c) case_files(in, state, c);
  // Held through the case loop and released here; nothing after this point may rely on it.
  state.superstructure.reset();
  stress_chapter(in, state);
  bearing_chapter(in, state);
  nsf_chapter(in, state);
  footing_chapter(in, state);
  in.close();
  // A missing or damaged KUIHAN.SIK does not get this far: the run ends with a message and exit
  // code 1.
  return 0;
}
