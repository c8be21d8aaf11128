// KUIHAN.KEK, the pile check results in short form: its records, writer and reader (the results
// report reads the file through these).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "textfile.h"

// One pile's stress lines: normal case first, then seismic.
struct KekStress {
  std::array<double, 2> n{};        // axial force
  std::array<double, 2> ratio{};    // check ratio (limit 1.0)
  std::array<double, 4> tension{};  // σt, σta per case (N/mm²)
  std::array<double, 4> ground{};   // ground displacement (cm) per case, then embedment levels
  bool standard = false;            // the design-standard method: no ground displacement
};

struct KekBearing {
  std::array<int, 3> flags{};    // pulled normal, pulled seismic, negative friction
  std::array<double, 4> push{};  // N + W, Ra per case
  std::array<double, 4> pull{};  // |N|, Ra per case
};

struct KekNegativeFriction {
  std::array<double, 2> bearing{};  // Ra, Ru'/1.2 − PNF
  std::array<double, 2> steel{};    // Ra, 1.5·σta·A − PNF
};

// One pile's joint block: the condition line and four value lines (value and limit per case;
// with one case the seismic pair is written "0 0").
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

// `cases`: the number of cases of the run (1 writes the joint lines padded with "0 0").
void write_kek_records(TextWriter& out, const kuihan_kek& k, int cases);
// Reads the whole file; a cut file or a count the file does not hold ends the run.
kuihan_kek read_kuihan_kek(TextReader& in);
