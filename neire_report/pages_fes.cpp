/*
 * Opens the embedment or the bending-moment file of a design case under its title and closes it.
 * Both functions let open_case_file pick the file from its kind and case index.
 */
#include "pages_fes.h"

#include "case_file.h"

void write_fes_embedment(const NeireReport& state, int case_index, double /*required_factor*/,
                         const LayeredPressure& /*active*/, const LayeredPressure& /*passive*/,
                         const EmbedmentResult& /*result*/, const OtherForceList& /*forces*/) {
  TextWriter out;
  open_case_file(out, CaseFile::embedment, case_index, "根入れの計算", state.run_info);
  out.close();
}

void write_fes_moment(const NeireReport& state, int case_index, const FesMomentBlocks& /*blocks*/) {
  TextWriter out;
  open_case_file(out, CaseFile::moment, case_index, "最大曲げモーメント", state.run_info);
  out.close();
}
