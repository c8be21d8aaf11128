/*
 * Turns a face's layers into printed rows, either one for one or with split halves joined. Both
 * routes copy a layer through as_printed, so the source index and first top level are set on
 * unmerged rows too. Merging then overwrites the fields that belong to the first half or to the
 * whole thickness.
 */
#include "printed_rows.h"

#include "common/rounding.h"

namespace {

PrintedRow as_printed(const DoatsuRow& r, int index) {
  PrintedRow p;
  p.row = r;
  p.gh = r.gamma * r.h;
  p.source = index;
  p.first_top = r.level_top;
  return p;
}

// The top values of the pair come from its first half.
void take_top(DoatsuRow& to, const DoatsuRow& first) {
  to.level_top = first.level_top;
  to.c_top = first.c_top;
  to.k_top = first.k_top;
  to.theta_top = first.theta_top;
  to.sum_gh_top = first.sum_gh_top;
  to.w_top = first.w_top;
  to.gwhw_top = first.gwhw_top;
  to.kcos_top = first.kcos_top;
  to.p1_top = first.p1_top;
  to.p2_top = first.p2_top;
  to.p_top = first.p_top;
  to.zeta_top = first.zeta_top;
}

}  // namespace

std::vector<PrintedRow> plain_rows(const Doatsu& face) {
  std::vector<PrintedRow> rows;
  for (std::size_t i = 0; i < face.rows.size(); ++i) {
    rows.push_back(as_printed(face.rows[i], static_cast<int>(i)));
  }
  return rows;
}

std::vector<PrintedRow> merged_rows(const Doatsu& face) {
  std::vector<PrintedRow> rows;
  const DoatsuRow* first = nullptr;
  for (std::size_t i = 0; i < face.rows.size(); ++i) {
    const DoatsuRow& r = face.rows[i];
    if (r.split != 1) {
      rows.push_back(as_printed(r, static_cast<int>(i)));
      continue;
    }
    // The upper half is only remembered here and yields no row of its own until its partner comes.
    if (first == nullptr) {
      first = &r;
      continue;
    }
    PrintedRow p = as_printed(r, static_cast<int>(i));
    take_top(p.row, *first);
    p.row.h = first->h + r.h;
    // The second half's gamma is applied to the joined thickness: halves of 0.5 and 0.7 at gamma
    // 18 give 21.6.
    p.gh = round_dec(r.gamma * p.row.h, 3);
    p.merged = true;
    p.first_top = first->level_top;
    rows.push_back(p);
    first = nullptr;
  }
  return rows;
}
