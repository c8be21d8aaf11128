#include "invert_matrix.h"

#include <cmath>
#include <utility>

#include "common/frame.h"
#include "kuihan_state.h"

namespace {

const char kPivotText[] = "(ERROR)-ピボットが小さすぎます.";

}  // namespace

void invert_matrix(std::vector<std::vector<double>>& a, int limit_exponent) {
  const std::size_t n = a.size();
  const double limit = std::pow(10.0, -limit_exponent);
  // Each row scaled by its largest entry: the inverse of S·A is A⁻¹·S⁻¹, so A⁻¹ = (S·A)⁻¹·S.
  std::vector<double> scale(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    double largest = 0.0;
    for (double v : a[i]) largest = std::max(largest, std::fabs(v));
    // A row of zeros leaves no pivot: the matrix is singular.
    if (largest == 0.0) fatal_input(kPivotText, {kKuihanCal});
    scale[i] = 1.0 / largest;
    for (double& v : a[i]) v *= scale[i];
  }
  // Gauss-Jordan on [S·A | I] with full pivoting; the column exchanges are undone at the end.
  std::vector<std::vector<double>> inv(n, std::vector<double>(n, 0.0));
  for (std::size_t i = 0; i < n; ++i) inv[i][i] = 1.0;
  std::vector<std::size_t> column(n);
  for (std::size_t i = 0; i < n; ++i) column[i] = i;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t pr = i;
    std::size_t pc = i;
    for (std::size_t r = i; r < n; ++r) {
      for (std::size_t c = i; c < n; ++c) {
        if (std::fabs(a[r][c]) > std::fabs(a[pr][pc])) {
          pr = r;
          pc = c;
        }
      }
    }
    // A singular matrix cannot be carried on with: the original went on with a half-reduced one.
    if (std::fabs(a[pr][pc]) < limit) fatal_input(kPivotText, {kKuihanCal});
    std::swap(a[i], a[pr]);
    std::swap(inv[i], inv[pr]);
    for (std::size_t r = 0; r < n; ++r) std::swap(a[r][i], a[r][pc]);
    std::swap(column[i], column[pc]);
    const double p = a[i][i];
    for (std::size_t c = 0; c < n; ++c) {
      a[i][c] /= p;
      inv[i][c] /= p;
    }
    for (std::size_t r = 0; r < n; ++r) {
      if (r == i) continue;
      const double f = a[r][i];
      if (f == 0.0) continue;
      for (std::size_t c = 0; c < n; ++c) {
        a[r][c] -= f * a[i][c];
        inv[r][c] -= f * inv[i][c];
      }
    }
  }
  // The reduced rows solve for the permuted unknowns: row i of inv belongs to unknown column[i].
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t c = 0; c < n; ++c) a[column[i]][c] = inv[i][c] * scale[c];
  }
}
