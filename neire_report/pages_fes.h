// Pages of the free earth support method: the embedment file and the bending-moment file of a
// design case.
#pragma once

#include "doatsu_sik.h"
#include "neire_records.h"
#include "neire_report.h"
#include "neire_sik.h"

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
