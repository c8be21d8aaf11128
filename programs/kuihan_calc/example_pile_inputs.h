// Test helper: the inputs of the example's pile stage written by hand, so that a test of the pile
// calculation runs on loads and collapse lines of its own, apart from the programs before it.
#pragma once

// KAJYUU.DAT in its long form: the totals of both ki cases (V 1150 kN, MR 3650 kN·m; H 310 and
// 560 kN times `h_factor`, MD 540 and 980 kN·m), then ten empty components of each.
void write_kajyuu_long(double h_factor = 1.0);

// The pile-stage loads and collapse lines the chain would hand on (JYO_TOSS.DAT and
// JIS_TOSS.DAT), in the current directory, over whatever the job holds.
void write_example_pile_loads(double h_factor = 1.0);

// The example job with those loads and collapse lines.
void example_inputs();
