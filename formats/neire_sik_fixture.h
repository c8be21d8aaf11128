// Hand-made NEIRE.SIK text for the tests: each block written from its record in the layout that
// the embedment calculation writes, and small sample records.
#pragma once

#include <string>

#include "doatsu_sik.h"
#include "neire_records.h"
#include "neire_sik.h"
#include "t_progsw.h"

std::string neire_header_text(const NeireSikHeader& h);
std::string layered_pressure_text(const std::string& label, const LayeredPressure& p);
std::string embedment_result_text(const EmbedmentResult& r);
std::string p_ksktm_text(const p_ksktm& e);
std::string zero_shear_text(const ZeroShearPoint& z);
std::string moment_table_text(const std::string& label, const MomentTable& t);
std::string deflection_text(const DeflectionEmbedment& e);
std::string sheet_pile_stress_text(const SheetPileStress& s);
std::string rowe_text(const RoweCorrection& r);

// Header of a job with platform bottom +1.0, support +1.0, sea bottom -10.0.
NeireSikHeader sample_header(int case_count, int embedment_method);
// Two layers from the platform bottom +1.0 down to -3.0 and -10.0 with intensities p_top
// rising by 10 per layer; S, l and M of each triangle about the platform bottom.
LayeredPressure sample_pressure(double p_top);
// `trials` trial rows at toe positions 10, 11, ...; then the toe found.
DeflectionEmbedment sample_deflection(int trials);
// `rows` rows from +1.0 down by 1 m, moments 10·r·(rows − r); maximum at rows / 2.
MomentTable sample_moments(int rows);
// 20 kN/m² from the platform bottom down over rows + 1 m with the tie reaction 10·rows: the
// loads of sample_moments(rows), whose M = 10·z·(rows − z) at the depth z.
LayeredPressure sample_uniform_load(int rows);
// Forces at the given levels (arms about the platform bottom +1.0).
OtherForceList sample_forces(const std::vector<double>& levels);
SheetPileStress sample_stress();
RoweCorrection sample_rowe();

// A whole NEIRE.SIK of the deflection curve method.
std::string dc_neire_sik(int case_count);
