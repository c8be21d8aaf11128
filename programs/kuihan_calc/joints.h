// The joint of every pile head with the footing: allowable-stress or limit-state checks.
#pragma once

#include <array>
#include <vector>

#include "kuihan_state.h"

// The ten factors of combination k (bits 6..0 choose within pairs A, B, C, F, G).
std::array<double, 10> combination_factors(const LimitStateData& lsd, int k);

// `lsd_head_force`: the design value of one head-force component (values[c] the pile's value in
// component c's load line); stores the chosen factors.
double lsd_head_force(const std::array<double, 10>& values, const LimitStateData& lsd,
                      std::array<double, 10>& factors);

void joint_check_asd(int ki, double n, double s, double m, const PileRow& pile,
                     const KuihanCal& cal, kui_tou& t);
void joint_check_lsd(int ki, double n, double s, double m, const PileRow& pile,
                     const KuihanCal& cal, const LimitStateData& lsd, kui_tou& t);

// `nkrkei`, the joint stage: every pile of every ki case.
void joint_stage(KuihanState& state);
