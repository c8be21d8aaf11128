// KUIHAN.KEK as the results chapter reads it: the pile check results that kuihan_calc leaves.
#pragma once

#include <string>
#include <vector>

// One pile's stresses; per case, normal then seismic.
struct PileStressResult {
  double axial[2];  // above 0.0: compression
  double compression[2];
  double compression_limit[2];
  double tension[2];
  double tension_limit[2];        // σta
  double ground_displacement[2];  // cm; -999.9 for the design-standard method
  double embedment_level[2];      // end of the embedment length (m)
};

struct PileBearingResult {
  int pull_out[2];        // 0: the push-in force is checked, else the pull-out force
  int negative_friction;  // 0: the pile meets no negative skin friction
  double push_in[2];
  double push_in_ra[2];
  double pull_out_force[2];
  double pull_out_ra[2];
};

// The two negative-friction checks of the normal case: Ra against Rp/1.2 - Rnf,max and against
// σf・Ae - Rnf,max.
struct PileFrictionResult {
  double ra[2];
  double limit[2];
};

// One pile's joint checks, in the file's order of lines. Allowable-stress form: vertical bearing,
// punching or pull-out shear, horizontal bearing, horizontal punching shear. Limit-state form:
// punching or pull-out shear, push-in or pull-out force, bending moment, horizontal punching.
// Each line keeps its own limit, also where two lines carry the same allowable.
struct PileJointResult {
  int axial_switch[2];  // the writer's direction: 1 push-in, 2 pull-out
  int shear_switch[2];  // the writer's edge flag: 1 when the horizontal punching shear is checked
  double value[4][2];
  double limit[4][2];
};

struct PileResults {
  int design_standard;  // not used here
  int pile_type;        // 1 steel pipe, 2 H-section, other arbitrary
  int pile_count;
  int joint_method;  // 1 allowable-stress design, else limit-state design
  int pile_method;   // 1 and 3 displacement method, 2 design-standard method
  std::string pile_type_name;
  std::vector<PileStressResult> stresses;
  double head_displacement[2];
  std::vector<PileBearingResult> bearing;
  std::vector<PileFrictionResult> friction;
  int check_switch[4];  // limit-state form: 1 shows the check
  std::vector<PileJointResult> joints;
};

constexpr std::size_t kPileTypeNameBytes = 27;

// Opens, reads completely and closes KUIHAN.KEK; a missing file ends the run with `missing`.
PileResults read_kuihan_kek(const char* missing);
