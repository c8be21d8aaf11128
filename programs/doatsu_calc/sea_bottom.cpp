/*
 * Finds the levels where the passive pressure reaches the active pressure below the sea bottom and
 * settles on one of them as the virtual sea bottom. The search fills a candidate list from the top
 * down; a level given by the user is then merged into that list, and its index is kept for the
 * choice. The choice takes one candidate and reads the pressures around it from the two intensity
 * lists. The overloads on DoatsuState run the last two steps for the current case, so the
 * candidates must be in the state before them.
 */
#include "sea_bottom.h"

#include <algorithm>
#include <cmath>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "input.h"
#include "picksec_exchange.h"
#include "state.h"

namespace {

// The active side carries residual water pressure with the earth pressure, while the passive list
// holds earth pressure only.
double total_top(const ActiveIntensity& e) {
  return e.p_earth_top + e.p_water_top;
}
double total_bottom(const ActiveIntensity& e) {
  return e.p_earth_bottom + e.p_water_bottom;
}

void add_candidate(std::vector<SeaBottomCandidate>& candidates, std::size_t at,
                   const SeaBottomCandidate& c) {
  // The limit is tested before the insertion, so the list never grows past its capacity.
  if (candidates.size() >= kCandidateCapacity) {
    fatal_input(format("(ERROR)-仮想海底面の候補が %d 個を超えます.", kCandidateCapacity),
                {kDoatsuCal});
  }
  candidates.insert(candidates.begin() + at, c);
}

// The first entry whose level lies within 0.0001 of x or below it; the count when none does.
template <typename Entry>
std::size_t first_at_or_below(const std::vector<Entry>& list, double x) {
  // The scan relies on levels that fall from entry to entry. For levels -10, -14, -16 and x =
  // -12.222 it stops at 1, the entry that closes the segment holding x.
  std::size_t i = 0;
  while (i < list.size() && !(std::fabs(list[i].level - x) < kSameLevel || list[i].level < x)) ++i;
  return i;
}

// The value of a list at level x: at an entry's level the larger of the values meeting there,
// inside a segment the linear value. `top(i)`, `bottom(i)` give segment i's end values.
template <typename Entry, typename Top, typename Bottom>
double list_value_at(const std::vector<Entry>& list, double x, const InputPlace& x_place, Top top,
                     Bottom bottom) {
  if (list.empty() || x > list.front().level + kSameLevel) {
    fatal_input("指定した仮想海底面位置が、最大の土層位置よりも高くなっています．", x_place);
  }
  const std::size_t i = first_at_or_below(list, x);
  if (i == list.size()) {
    fatal_input("全土層を超えても指定した仮想海底面位置が検索できませんでした．", x_place);
  }
  // The first entry has no segment above it, and the last one only closes the list, so at either
  // end just one value is available.
  if (std::fabs(list[i].level - x) < kSameLevel) {
    if (i == 0) return top(list[0]);
    if (i + 1 == list.size()) return bottom(list[i - 1]);
    return std::max(bottom(list[i - 1]), top(list[i]));
  }
  const Entry& seg = list[i - 1];
  // The share of the segment passed at x: between -10 and -14, x = -11 gives 1/4, and an active
  // pressure going from 20 to 24 becomes 21.
  const double fraction = (seg.level - x) / (seg.level - list[i].level);
  return top(seg) + (bottom(seg) - top(seg)) * fraction;
}

}  // namespace

int segment_crossing(double level, double h, const std::array<double, 2>& a_pair,
                     const std::array<double, 2>& p_pair, double& out_level, double& out_a,
                     double& out_p) {
  const auto [a1, a2] = a_pair;
  const auto [p1, p2] = p_pair;
  // The comparisons are strict, so lines that merely touch at one end still count as a crossing.
  // Passive pressure above the active one at both ends is no crossing either.
  if ((p1 < a1 && p2 < a2) || (a1 < p1 && a2 < p2)) return -1;
  // A jump has no length to interpolate over, and h would be a divisor below. The larger value of
  // each pair is reported: active 5 to 6 with passive 0 to 10 gives 6 and 10.
  if (h == 0.0) {
    out_level = level;
    out_a = std::max(a1, a2);
    out_p = std::max(p1, p2);
  } else {
    // Setting the two straight lines equal gives the depth. For active 20 to 24 and passive 0 to
    // 40 over 4 m, closing is 4 - 40 = -36 and the depth is -20 * 4 / -36 = 2.222.
    const double closing = (a2 - a1) - (p2 - p1);
    // Lines that coincide over the step: the passive pressure reaches the active one at its top.
    const double depth = closing == 0.0 ? 0.0 : (p1 - a1) * h / closing;
    out_level = level - depth;
    out_a = a1 + depth * (a2 - a1) / h;
    out_p = p1 + depth * (p2 - p1) / h;
  }
  out_level = round_dec(out_level, 3);
  out_a = round_dec(out_a, 3);
  out_p = round_dec(out_p, 3);
  return 0;
}

std::vector<SeaBottomCandidate> find_virtual_sea_bottom(const IntensityLists& lists, int vsb_given,
                                                        const InputPlace& given_place) {
  const auto& al = lists.active_list;
  const auto& pl = lists.passive_list;
  std::vector<SeaBottomCandidate> candidates;
  auto check = [&](double level, double h, std::array<double, 2> a, std::array<double, 2> p) {
    SeaBottomCandidate c;
    if (segment_crossing(level, h, a, p, c.cand_level, c.cand_active, c.cand_passive) == 0) {
      add_candidate(candidates, candidates.size(), c);
    }
  };
  // i walks the active list from the sea bottom and j the passive list from its start. Both
  // advance together, so entry j must have the same level as its active partner.
  std::size_t i = static_cast<std::size_t>(lists.sb_index);
  if (i + 1 < al.size() && !pl.empty()) {
    // At the sea bottom the passive pressure jumps from 0 to its first value, so this level is
    // tested as a step of its own before the segments.
    const double above = i == 0 ? 0.0 : total_bottom(al[i - 1]);
    check(al[i].level, 0.0, {above, total_top(al[i])}, {0.0, pl[0].p_top});
    for (std::size_t j = 0; i + 1 < al.size() && j + 1 < pl.size(); ++i, ++j) {
      check(al[i].level, al[i].level - al[i + 1].level, {total_top(al[i]), total_bottom(al[i])},
            {pl[j].p_top, pl[j].p_bottom});
      // The final entry of a list is only a closing level, so no jump is tested there.
      if (i + 2 < al.size() && j + 2 < pl.size()) {
        check(al[i + 1].level, 0.0, {total_bottom(al[i]), total_top(al[i + 1])},
              {pl[j].p_bottom, pl[j + 1].p_top});
      }
    }
  }
  // Deeper, the passive pressure may yet reach the active one; or the user gives the level.
  if (candidates.empty() && vsb_given == 0) {
    fatal_input(
        "全土層が[受働(土圧)強度＜主働(土圧+水圧)強度]となり、仮想海底面が検出できませんでした．\n"
        "計算下端を下げるか、仮想海底面の位置を与えてください.",
        given_place);
  }
  return candidates;
}

int insert_user_sea_bottom(const IntensityLists& lists, double x, const InputPlace& x_place,
                           std::vector<SeaBottomCandidate>& candidates) {
  SeaBottomCandidate given;
  given.cand_level = x;
  // Both values are read before the candidates are searched, so a level outside either list ends
  // the run even if it matches a candidate.
  given.cand_active =
      round_dec(list_value_at(lists.active_list, x, x_place, total_top, total_bottom), 3);
  given.cand_passive = round_dec(
      list_value_at(
          lists.passive_list, x, x_place, [](const PassiveIntensity& e) { return e.p_top; },
          [](const PassiveIntensity& e) { return e.p_bottom; }),
      3);
  std::size_t k = 0;
  while (k < candidates.size() &&
         !(std::fabs(candidates[k].cand_level - x) < kSameLevel || candidates[k].cand_level < x)) {
    ++k;
  }
  // A candidate already found at this level keeps its own values and is not doubled.
  if (k < candidates.size() && std::fabs(candidates[k].cand_level - x) < kSameLevel) {
    return static_cast<int>(k);
  }
  add_candidate(candidates, k, given);
  return static_cast<int>(k);
}

VirtualSeaBottom apply_virtual_sea_bottom(const IntensityLists& lists,
                                          const SeaBottomCandidate& candidate) {
  const auto& al = lists.active_list;
  const auto& pl = lists.passive_list;
  VirtualSeaBottom v;
  v.vsb_level = candidate.cand_level;
  // A candidate always lies within both lists; the last entry stands in should rounding put it
  // a hair below them.
  const std::size_t i = std::min(first_at_or_below(al, v.vsb_level), al.size() - 1);
  const std::size_t j = std::min(first_at_or_below(pl, v.vsb_level), pl.size() - 1);
  // Index 0 counts as on the level, which keeps the i - 1 reads below inside the list.
  const bool a_on_level = i == 0 || std::fabs(al[i].level - v.vsb_level) < kSameLevel;
  const bool p_on_level = j == 0 || std::fabs(pl[j].level - v.vsb_level) < kSameLevel;
  const double a_top = a_on_level ? al[i].level : al[i - 1].level;
  const double p_top = p_on_level ? pl[j].level : pl[j - 1].level;
  // The lower of the two tops and the higher of the two bottoms bound the stretch that both
  // segments share.
  v.vsb_seg_top = std::min(a_top, p_top);
  v.vsb_seg_bottom = std::max(al[i].level, pl[j].level);
  if (a_on_level) {
    v.vsb_a_above = i == 0 ? 0.0 : total_bottom(al[i - 1]);
    v.vsb_a_below = total_top(al[i]);
  } else {
    // Inside a segment these are the values at the segment's ends, not at the level itself:
    // -12.222 between -10 and -14 gives 20 and 24 when the active pressure runs between those.
    v.vsb_a_above = total_top(al[i - 1]);
    v.vsb_a_below = total_bottom(al[i - 1]);
  }
  if (p_on_level) {
    v.vsb_p_above = j == 0 ? 0.0 : pl[j - 1].p_bottom;
    v.vsb_p_below = pl[j].p_top;
  } else {
    v.vsb_p_above = pl[j - 1].p_top;
    v.vsb_p_below = pl[j - 1].p_bottom;
  }
  return v;
}

VirtualSeaBottom choose_virtual_sea_bottom(const IntensityLists& lists,
                                           const std::vector<SeaBottomCandidate>& candidates,
                                           int vsb_given, int user_index, int current_case) {
  std::size_t k = 0;
  // A single candidate is taken without asking, whoever supplied it.
  if (candidates.size() >= 2) {
    k = vsb_given == 1 ? static_cast<std::size_t>(user_index)
                       : ask_picksec(candidates, current_case);
  }
  // This also stops an empty list, where k is still 0.
  if (k >= candidates.size()) fatal_input("(ERROR)-仮想海底面の候補がありません.", {kDoatsuCal});
  return apply_virtual_sea_bottom(lists, candidates[k]);
}

void insert_user_sea_bottom(DoatsuState& state) {
  PassPressures& p = state.pressures;
  // Case 0 reads the normal level and item 39, case 1 the seismic level and item 40. The index
  // stored here is what the choice uses later, so the candidate list must not change in between.
  const double given =
      state.current_case == 0 ? state.cal.vsb_level_normal : state.cal.vsb_level_seismic;
  constexpr int kNormalLevelItem = 39;  // the seismic level is the next item
  p.user_index = insert_user_sea_bottom(
      p.lists, given, doatsu_item_place(state.cal, kNormalLevelItem + state.current_case),
      p.candidates);
}

void choose_virtual_sea_bottom(DoatsuState& state) {
  PassPressures& p = state.pressures;
  const int c = state.current_case;
  p.vsb[c] = choose_virtual_sea_bottom(p.lists, p.candidates, state.cal.vsb_given, p.user_index, c);
}
