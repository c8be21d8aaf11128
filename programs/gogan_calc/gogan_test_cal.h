// A GOGAN.CAL for tests: a realistic relieving-platform job whose lines can be changed one by
// one. Counts are written from the lists unless a test overrides them.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "formats/gogan_sik.h"
#include "gogan_cal.h"

struct TestGoganForce {
  std::string name_line;
  std::string values;  // V x H level kind
};

struct TestGoganBlock {
  std::string line;  // name γ1 γ2 γ3 label-x label-level m
  std::string vertices;
};

struct TestGoganCheckPoint {
  std::string line;   // point nb
  std::string names;  // written only when not empty
  std::string face_count;
  std::string face;
  std::string mu;
};

struct TestGoganCal {
  std::array<std::string, 9> header;
  std::array<std::vector<TestGoganForce>, 2> forces;
  std::vector<std::string> points;  // x level
  std::vector<TestGoganBlock> blocks;
  std::vector<TestGoganCheckPoint> check_points;
  std::vector<std::string> layers;  // top γsat γt γ' kind φ c0 c1
  std::string bottom;
  // Section name ("forces0", "forces1", "points", "blocks", "check_points", "layers") -> the
  // count line to write in place of the list's size.
  std::map<std::string, std::string> counts;
  // With true, a '$' label line stands after every data line.
  bool labels_everywhere = false;
  std::string text() const;
};

// The example's platform: a coping wall on a slab with fill behind it, ground top +3.00,
// platform bottom +0.50, R.W.L. +0.67, L.W.L. 0.00, sea bottom -7.50; one intermediate check
// point at the coping base (point 4, +1.50) and the whole platform (point 8, +0.50); sand,
// clay and sand down to -25.00.
TestGoganCal relieving_platform_gogan_cal();
// The same platform with the whole platform as the only check point.
TestGoganCal whole_platform_only_gogan_cal();
// The whole platform alone: a 10 m x 3 m block (γ 24) on sand (γt 18 above, γ' 10 below, φ 30)
// with R.W.L. at the platform bottom 3 m below the ground top, L.W.L. 1 m lower, no surcharge;
// every level raised by `offset`; optionally a second layer from the platform bottom down.
TestGoganCal one_block_on_sand(double offset = 0.0, const std::string& layer_below = "");
// YIT_HAN.DAT with the two tie reactions (kN/m).
void write_yit_han_dat(double normal, double seismic);

// Area (positive) and centroid of a polygon by the shoelace formula, for checking weights.
void shoelace(const std::vector<ZhyPoint>& corners, double& area, double& cx, double& cy);

// Writes the text as GOGAN.CAL in the current directory and reads it back with the program's
// reader.
GoganCal load_gogan_cal(const std::string& text);
