// Matrix inversion for the tip conditions and the pile-group stiffness.
#pragma once

#include <vector>

// Inverts the n×n matrix `a` (row by row) in place: Gauss-Jordan elimination with row
// equilibration and full pivoting. A pivot below 10^-limit_exponent (of the equilibrated
// matrix) ends the run with "(ERROR)-ピボットが小さすぎます.".
void invert_matrix(std::vector<std::vector<double>>& a, int limit_exponent);
