// KUIHAN.KEK, the pile check results in short form: its records, writer and reader (the results
// report reads the file through these). A line of two cases holds per case a value and its limit:
// the normal case at [0] and [1], the seismic case at [2] and [3].
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/textfile.h"

// One pile's stress lines: normal case first, then seismic.
struct KekStress {
  std::array<double, 2> n{};            // axial force; above 0.0 compression
  std::array<double, 4> compression{};  // check ratio, limit 1.0 (written "1.0")
  std::array<double, 4> tension{};      // σt, σta (N/mm²)
  std::array<double, 4> ground{};       // ground displacement (cm) per case, then embedment levels
  bool standard = false;                // the design-standard method: no ground displacement
};

struct KekBearing {
  std::array<int, 3> flags{};    // pulled normal, pulled seismic, negative friction
  std::array<double, 4> push{};  // N + W, Ra
  std::array<double, 4> pull{};  // |N|, Ra
};

struct KekNegativeFriction {
  std::array<double, 2> bearing{};  // Ra, Ru'/1.2 − PNF
  std::array<double, 2> steel{};    // Ra, 1.5·σta·A − PNF
};

// One pile's joint block: the condition line (per case the direction, 1 push-in and 2 pull-out,
// and the edge flag, 1 when the horizontal punching shear is checked) and four value lines; with
// one case the seismic pairs are written "0 0". Allowable-stress form: vertical bearing, punching
// or pull-out shear, horizontal bearing, horizontal punching shear. Limit-state form: punching or
// pull-out shear (limit 1.0, written "1.0"), push-in or pull-out force, bending moment,
// horizontal punching shear.
struct KekJoint {
  std::array<int, 4> condition{};
  std::array<std::array<double, 4>, 4> lines{};
};

struct kuihan_kek {
  int standard_switch = 0;
  int pile_type = 0;
  int joint_method = 0;
  int pile_method = 0;
  std::string type_name;
  std::vector<KekStress> stresses;  // one per pile
  std::array<double, 2> head_displacement{};
  std::vector<KekBearing> bearing;
  std::vector<KekNegativeFriction> negative_friction;
  std::array<int, 4> switches{};  // limit-state joints only
  std::vector<KekJoint> joints;
};

constexpr std::size_t kPileTypeNameBytes = 27;

// `cases`: the number of cases of the run (1 writes the joint lines padded with "0 0").
void write_kek_records(TextWriter& out, const kuihan_kek& k, int cases);
// Opens, reads completely and closes KUIHAN.KEK; a missing file ends the run with `missing`, a
// cut file or blocks that do not match the pile count with a message naming the block.
kuihan_kek read_kuihan_kek(const char* missing);
