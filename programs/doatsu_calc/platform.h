// The relieving-platform method: where the collapse plane from the rear end of the platform
// meets the sheet pile, the active rows and work area split there, the load above the slab
// carried into the rows below it, and (method 3) the linear stretch between two such levels.
#pragma once

#include "layers.h"

struct DoatsuState;

// The method-3 level when method 3 is not used.
constexpr double kNoMethod3Level = -9999.0;

// Method 2: the plane follows each row's mean collapse angle. Rebuilds `out` (with `out_count`)
// and `work` from the source rows and the copy of the work area; `m3_level` is the level
// found by method 3 (kNoMethod3Level without it).
void platform_iteration(DoatsuState& state, int source_count, const ActiveRows& source,
                        const ShindoWork& work_copy, int& out_count, ActiveRows& out,
                        ShindoWork& work, double m3_level);
// Method 3: the plane follows each row's auxiliary angle; the same rebuilding, without the
// load above the slab. Returns the level where that plane meets the sheet pile.
double platform_iteration_m3(DoatsuState& state, int source_count, const ActiveRows& source,
                             const ShindoWork& work_copy, int& out_count, ActiveRows& out,
                             ShindoWork& work);

// `source` into `out` with a row boundary at `level`; returns the new row count.
int split_row_at(double c_ref_level, int count, const ActiveRows& source, ActiveRows& out,
                 double level);
// One row, without the values that the collapse angles and coefficients fill again.
void copy_row(const ActiveRows& source, int source_index, ActiveRows& out, int out_index);
// The soil above the slab as load on the rows from `row_surcharge` down and on the work-area
// layers from `work_index` on.
void platform_overburden(const DoatsuState& state, int count, ActiveRows& rows, int work_index,
                         ShindoWork& work);
// Method 3: the intensities between the method-3 and the method-2 level made linear.
void platform_m3_adjust(DoatsuState& state);
