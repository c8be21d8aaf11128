// The platform as a rigid footing on the springs of its piles: the group centre, the group
// stiffness, and the footing displacements and pile-head forces of every load case.
#pragma once

#include "kuihan_state.h"

// Step 6: positions shifted to the reference point, the centre (the mean with `mean_centre`,
// else 0) and the arms, centre − position, in the corroded table's position column.
void group_centre(KuihanState& state, bool mean_centre);

// The inverse of the 3×3 group stiffness of a ki case.
std::vector<std::vector<double>> group_stiffness(const KiCaseModel& model,
                                                 const PileTable& corroded);

// The moment of a load line about the group origin (stores M, e and centre − e in the case).
double load_moment(LoadCase& lc, double centre, bool centroid_mode);

// `kei_kuihan`: load case r.
void kei_kuihan(KuihanState& state, int r);
