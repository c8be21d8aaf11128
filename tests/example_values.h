// What one input file of the example says of the design sheet of its README: one map per file,
// filled where the file is read, compared in example_job_test.cpp.
#pragma once

#include <map>
#include <string>
#include <vector>

// What one input file says of the design sheet's names, and of the landside layers (top, γt,
// γ', γsat, φ, c0, c grad).
struct FileValues {
  std::string file;
  std::map<std::string, double> named;
  std::vector<std::vector<double>> land;
  std::vector<std::vector<double>> sea;
  bool has_sea = false;
};

// KUIHAN.CAL's values (its reader's records clash with GOGAN.CAL's, so it is read apart).
FileValues kuihan_cal_values();
