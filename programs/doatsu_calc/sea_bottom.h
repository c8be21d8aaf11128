#pragma once

#include <array>
#include <vector>

#include "common/readers.h"
#include "intensity_lists.h"

struct DoatsuState;

struct SeaBottomCandidate {
  double cand_level = 0.0;
  double cand_active = 0.0;   // active earth plus residual water pressure there
  double cand_passive = 0.0;  // passive earth pressure there
};

inline constexpr int kCandidateCapacity = 10;

// The chosen virtual sea bottom of one case, with the list levels around it and the pressures
// just above and just below it.
struct VirtualSeaBottom {
  double vsb_level = 0.0;
  double vsb_seg_top = 0.0;
  double vsb_seg_bottom = 0.0;
  double vsb_a_above = 0.0;
  double vsb_a_below = 0.0;
  double vsb_p_above = 0.0;
  double vsb_p_below = 0.0;
};

// The crossing of the active pair (start, end) with the passive pair over a step of length h
// that starts at `level` (h = 0: a jump at one level). 0 with the crossing, -1 for none.
int segment_crossing(double level, double h, const std::array<double, 2>& a_pair,
                     const std::array<double, 2>& p_pair, double& out_level, double& out_a,
                     double& out_p);

// Every level below the sea bottom where the passive pressure reaches the active one, from the
// top down. None found is fatal unless a level is given (vsb_given 1), naming `given_place`, where
// the user would give it.
std::vector<SeaBottomCandidate> find_virtual_sea_bottom(const IntensityLists& lists, int vsb_given,
                                                        const InputPlace& given_place);

// Puts the given level among the candidates (in level order) and returns its index. A level
// outside the lists ends the run naming `x_place`, where it was given.
int insert_user_sea_bottom(const IntensityLists& lists, double x, const InputPlace& x_place,
                           std::vector<SeaBottomCandidate>& candidates);

// Candidate `k` as the case's virtual sea bottom.
VirtualSeaBottom apply_virtual_sea_bottom(const IntensityLists& lists,
                                          const SeaBottomCandidate& candidate);

// Chooses the candidate (the only one, the given one at `user_index`, or the one the user picks
// in the selection program) and applies it.
VirtualSeaBottom choose_virtual_sea_bottom(const IntensityLists& lists,
                                           const std::vector<SeaBottomCandidate>& candidates,
                                           int vsb_given, int user_index, int current_case);

// The given level of the current case among the candidates (DOATSU.CAL `vsb_given` 1).
void insert_user_sea_bottom(DoatsuState& state);

// The current case's virtual sea bottom from the candidates.
void choose_virtual_sea_bottom(DoatsuState& state);
