/*
 * Turns a job's NEIRE.SIK into the report pages in one forward pass. The header is read first,
 * then the blocks of each case, then the stress and Rowe blocks, all through one TextReader, so
 * the reading calls must keep the order of the blocks in the file. A case reads the blocks common
 * to both calculation methods, follows one method, and writes its pages as soon as the blocks they
 * need are in memory. NeireReport carries the header, the reference level and the results of the
 * current case to the page writers.
 */
#include <cmath>

#include "common/allocate.h"
#include "common/frame.h"
#include "common/readers.h"
#include "formats/doatsu_sik_readers.h"
#include "formats/neire_belongs.h"
#include "formats/neire_records.h"
#include "formats/one_design.h"
#include "neire_report.h"
#include "pages_dc.h"
#include "pages_determination.h"
#include "pages_fes.h"

namespace {

const char kFesMomentText[] =
    "(ERROR)-(ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法)根入れモーメント用のメモリーが確保できません.";
const char kOtherForceText[] = "(ERROR)-その他外力用のメモリーが確保できません.";

// Below this a factor of NEIRE.SIK's header means "the default".
constexpr double kFactorGiven = 0.001;

// Takes one integer from each of the first two lines. The values are not printed, yet a missing or
// short PRT_NO.TMP still ends the run, before NEIRE.SIK is opened.
void read_heading_counters(NeireReport& state) {
  TextReader in;
  in.open_or_fatal("PRT_NO.TMP", "(ERROR)-見出し番号ファイル(PRT_NO.TMP)がオープンできません.",
                   WrittenBy::suite);
  for (int i = 0; i < 2; ++i) {
    const std::string item = format("見出し番号の%d行目", i + 1);
    std::string line;
    if (!in.read_line(line, 80)) file_ends_before(in, item);
    refuse_control_bytes(line, in, true);
    strip_newline(line, 80);
    state.heading_counters[static_cast<std::size_t>(i)] = token_int(line, in, item);
  }
}

// The caller owns the returned record and can release it early. `failure_text` is the message for
// a failed allocation; the deflection curve's loads pass their own in place of the default.
std::unique_ptr<LayeredPressure> read_pressure(TextReader& in, int c, const char* name,
                                               const char* failure_text = kFesMomentText) {
  auto rec = allocate_record<LayeredPressure>(failure_text);
  read_layered_pressure(in, *rec, sik_block_name(c, name));
  return rec;
}

std::unique_ptr<OtherForceList> read_other_forces(TextReader& in, int c, const char* name) {
  auto rec = allocate_record<OtherForceList>(kOtherForceText);
  read_doatsu_sik_etc(in, *rec, sik_block_name(c, name));
  return rec;
}

std::unique_ptr<MomentTable> read_moments(TextReader& in, int c, const char* name,
                                          const char* failure_text) {
  auto rec = allocate_record<MomentTable>(failure_text);
  read_moment_table_sik(in, *rec, sik_block_name(c, name));
  return rec;
}

// Blocks E to K of a case and its bending-moment pages.
void free_earth_support_case(TextReader& in, NeireReport& state, int c,
                             const LayeredPressure& active, const LayeredPressure& passive,
                             const OtherForceList& forces) {
  auto bottom =
      allocate_record<p_ksktm>("(ERROR)-(ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法)仮想海底面用のメモリーが確保できません.");
  read_p_ksktm(in, *bottom, sik_block_name(c, sik_block::kBottom));
  auto beam = read_pressure(in, c, sik_block::kBeam);
  auto shear_loads = read_pressure(in, c, sik_block::kShearLoads);
  auto zero_shear = allocate_record<ZeroShearPoint>(
      "(ERROR)-(ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法)せん断力０点用のメモリーが確保できません.");
  read_zero_shear_point(in, *zero_shear, sik_block_name(c, sik_block::kZeroShear));
  auto max_loads = read_pressure(in, c, sik_block::kMaxLoads);
  auto max_forces = read_other_forces(in, c, sik_block::kMaxForces);
  auto moments =
      read_moments(in, c, sik_block::kMoments,
                   "(ERROR)-(フリーアースサポート法)曲げモーメント用のメモリーが確保できません.");
  // The braces fill the fields by position. Several blocks share the types LayeredPressure and
  // OtherForceList, so two swapped arguments would still compile and print the wrong loads.
  write_fes_moment(state, c,
                   FesMomentBlocks{active, passive, *bottom, *beam, *shear_loads, *zero_shear,
                                   *max_loads, forces, *max_forces, *moments});
}

// Blocks E' to G' of a case and its pages.
void deflection_curve_case(TextReader& in, NeireReport& state, int c,
                           const OtherForceList& forces) {
  auto embedment = allocate_record<DeflectionEmbedment>(
      "(ERROR)-(たわみ曲線法)矢板の根入れ長さ用のメモリーが確保できません.");
  read_deflection_embedment(in, *embedment, sik_block_name(c, sik_block::kDcEmbedment));
  write_dc_embedment(state, c, deflection_factor_of(state.header, c), *embedment);
  // The embedment pages are already written, so this record is released before the moment and load
  // blocks are allocated.
  embedment.reset();
  auto moments = read_moments(in, c, sik_block::kDcMoments,
                              "(ERROR)-(たわみ曲線法)曲げモーメント用のメモリーが確保できません.");
  auto loads = read_pressure(in, c, sik_block::kDcLoads,
                             "(ERROR)-(たわみ曲線法)モーメント図作図用のメモリーが確保できません.");
  write_dc_moment(state, c, *moments, forces, *loads);
}

// Blocks common to both methods are read before the branch, because the blocks of either method
// follow them in the stream. The factor and the force class go into `state` before a page writer
// receives it.
void design_case(TextReader& in, NeireReport& state, int c) {
  state.required_factor[static_cast<std::size_t>(c)] = required_factor_of(state.header, c);
  auto active = read_pressure(in, c, sik_block::kActive);
  auto passive = read_pressure(in, c, sik_block::kPassive);
  auto result = allocate_record<EmbedmentResult>(
      "(ERROR)-(ﾌﾘｰｱｰｽｻﾎﾟｰﾄ法)根入れ長用のメモリーが確保できません.");
  read_embedment_result(in, *result, sik_block_name(c, sik_block::kEmbedment));
  auto forces = read_other_forces(in, c, sik_block::kForces);
  state.other_force_class = classify_other_forces(*forces, state.header.platform_bottom_level);
  // Method 1 is free earth support; every other value takes the deflection curve.
  if (state.header.embedment_method == 1) {
    write_fes_embedment(state, c, state.required_factor[static_cast<std::size_t>(c)], *active,
                        *passive, *result, *forces);
    result.reset();
    free_earth_support_case(in, state, c, *active, *passive, *forces);
  } else {
    // The deflection curve pages take neither pressure. `forces` is kept, since the moment pages
    // of both methods need it.
    active.reset();
    passive.reset();
    deflection_curve_case(in, state, c, *forces);
  }
}

}  // namespace

// A given input wins over the rule. Without one, rule 1 yields 1.5 for case 0 and 1.2 for case 1,
// and any other rule yields 1.2 for both. An input of 0.0009 counts as not given, while 0.001 is
// used as it stands.
double required_factor_of(const NeireSikHeader& header, int c) {
  const double input = header.required_factor_input[static_cast<std::size_t>(c)];
  if (input >= kFactorGiven) return input;
  if (header.factor_rule == 1) return c == 0 ? 1.5 : 1.2;
  return 1.2;
}

double deflection_factor_of(const NeireSikHeader& header, int c) {
  const double input = header.deflection_factor_input[static_cast<std::size_t>(c)];
  return input >= kFactorGiven ? input : 1.2;
}

int classify_other_forces(const OtherForceList& other_forces, double platform_bottom_level) {
  // Without this test an empty list would pass through the loop and be reported as 3.
  if (other_forces.forces.empty()) return 2;
  for (const OtherForce& f : other_forces.forces) {
    // A force off the platform bottom has a moment about it: the pages list the forces.
    if (!(std::fabs(f.force_level - platform_bottom_level) < 0.0001)) return 1;
  }
  return 3;
}

// With (0, 10) and (4, 30), x = 1 gives 10 + 1 * 20 / 4 = 15. `x` is not limited to the interval,
// so a value outside it extrapolates. The return value is 0 on both paths and does not tell a
// caller that the interval was empty.
int interpolate_guarded(double x1, double y1, double x2, double y2, double x, double& result) {
  if (std::fabs(x2 - x1) >= 1e-15) {
    result = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
  } else {
    error_box(0, "(ERROR)-一次補間の計算で元の長さが0.0になっています.");
    result = y1;
  }
  return 0;
}

// The inputs are read in a fixed order, which decides the message shown when several are missing:
// PRT_NO.TMP is reported before T_PROGSW.DAT, and that before NEIRE.SIK.
int neire_report_main() {
  NeireReport state;
  read_cal_data_inf(state.run_info);
  check_one_design({"NEIRE.SIK"});
  read_heading_counters(state);
  state.mode = read_t_progsw(TProgswUse::reals_present);
  TextReader in;
  in.open_or_fatal("NEIRE.SIK", "(ERROR)-報告書データファイル(NEIRE.SIK)がオープンできません.");
  check_neire_sik_belongs();
  read_neire_sik_header(in, state.header);
  // Set once from the header, before the first case, because the page writers receive it through
  // `state`.
  state.reference_level = state.header.reference_mode == 1 ? state.header.support_level
                                                           : state.header.platform_bottom_level;
  // The case number indexes two-element arrays in the header and in `state`, so case_count must
  // not exceed 2. With one case, required_factor[1] keeps its initial 0.0.
  for (int c = 0; c < state.header.case_count; ++c) design_case(in, state, c);
  auto stress = allocate_record<SheetPileStress>(
      "(ERROR)-(たわみ曲線法)矢板の応力度用のメモリーが確保できません.");
  read_sheet_pile_stress(in, *stress);
  auto rowe = allocate_record<RoweCorrection>("(ERROR)-ロウの方法用のメモリーが確保できません.");
  read_rowe_correction(in, *rowe);
  // Runs after the loop, when the factors of all cases are in `state`; other_force_class then
  // still belongs to the last case.
  write_determination(state, *stress, *rowe);
  in.close();
  return 0;
}
