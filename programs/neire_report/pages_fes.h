// Pages of the free earth support method: the embedment file and the bending-moment file of a
// design case.
#pragma once

#include "common/textfile.h"
#include "formats/doatsu_sik.h"
#include "formats/neire_records.h"
#include "formats/neire_sik.h"
#include "formats/t_progsw.h"
#include "neire_report.h"

// The blocks of a case that its bending-moment file reads (NEIRE.SIK's letters).
struct FesMomentBlocks {
  const LayeredPressure& active;       // A
  const LayeredPressure& passive;      // B
  const p_ksktm& bottom;               // E: the virtual sea bottom
  const LayeredPressure& beam;         // F: the simple beam's loads
  const LayeredPressure& shear_loads;  // G
  const ZeroShearPoint& zero_shear;    // H
  const LayeredPressure& max_loads;    // I: down to the zero-shear point
  const OtherForceList& forces;        // D
  const OtherForceList& max_forces;    // J
  const MomentTable& moments;          // K
};

// WBRM1003.PDT (case 0) or WBRM2003.PDT (case 1).
void write_fes_embedment(const NeireReport& state, int case_index, double required_factor,
                         const LayeredPressure& active, const LayeredPressure& passive,
                         const EmbedmentResult& result, const OtherForceList& forces);
// WBRM1004.PDT (case 0) or WBRM2004.PDT (case 1).
void write_fes_moment(const NeireReport& state, int case_index, const FesMomentBlocks& blocks);

// The embedment file's page groups. `side` 1 active, 2 passive.
void pages_moment_platform_plain(TextWriter& out, const LayeredPressure& p, int side,
                                 double factor);
void pages_moment_platform_layers(TextWriter& out, const LayeredPressure& p, int side);
void pages_moment_platform_forces(TextWriter& out, const OtherForceList& forces);
void pages_moment_platform_summary(TextWriter& out, const LayeredPressure& active,
                                   const LayeredPressure& passive, double factor);
void pages_balance_position(TextWriter& out, const EmbedmentResult& result, int case_index);

// The bending-moment file's page groups; `item_class` is the case's other_force_class.
void pages_acting_pressure(TextWriter& out, const LayeredPressure& active,
                           const LayeredPressure& passive);
void pages_virtual_bottom(TextWriter& out, const p_ksktm& bottom, const NeireSikHeader& header);
// `following_lines`: the lines of the pages after the group that fall into its "$R" block.
void pages_layer_moments(TextWriter& out, const LayeredPressure& p, const p_ksktm& bottom, int pass,
                         int item_class, int following_lines);
void pages_all_force_moments(TextWriter& out, const LayeredPressure& p,
                             const OtherForceList& forces, int pass, int following_lines);
void pages_support_reaction(TextWriter& out, const LayeredPressure& beam, double bottom_level,
                            double support_level, int item_class);
void pages_zero_shear_plain(TextWriter& out, const LayeredPressure& loads,
                            const ZeroShearPoint& zero_shear, double support_level, int item_class);
void pages_zero_shear_forces(TextWriter& out, const LayeredPressure& loads,
                             const ZeroShearPoint& zero_shear, double support_level,
                             int item_class);
// A block I without its extra entry (the zero-shear point) ends the run naming `block`.
void pages_max_moment(TextWriter& out, const LayeredPressure& max_loads, double support_level,
                      int item_class, const std::string& block);
