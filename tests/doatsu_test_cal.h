// A DOATSU.CAL for tests: a realistic relieving-platform job whose items can be changed one
// by one.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

struct TestLayer {
  double top = 0.0;
  double gamma_wet = 18.0;
  double gamma_sub = 10.0;
  double gamma_sat = 20.0;
  int soil_kind = 0;
  double phi_deg = 30.0;
  double c0 = 0.0;
  double c_grad = 0.0;
};

// Soft clay from `top` down: γ 17 (7 submerged), c = 30 kN/m² at the reference level, growing by
// 2 kN/m² per m below it.
TestLayer soft_clay(double top);

struct TestForce {
  std::string name_line;
  double value = 0.0;
  double level = 0.0;
};

struct TestCal {
  std::map<int, std::string> items;  // item number (1-40, 45-57) -> its token
  std::vector<TestLayer> land;
  std::vector<TestLayer> sea;
  std::array<std::vector<TestForce>, 2> forces;
  // The file's text, '$' label lines included.
  std::string text() const;
};

// Structure type 1 (relieving platform), normal case only, one sand layer on each side:
// ground and superstructure top +3.0, tie +1.5, residual water +1.33, slab bottom +0.5,
// front water +1.0, sea bottom -10.0, calculation bottom -30.0.
TestCal relieving_platform_cal();
