// The embedment report: state of the run and the steps of the driver.
#pragma once

#include <array>

#include "common/run_info.h"
#include "formats/doatsu_sik.h"
#include "formats/neire_sik.h"
#include "formats/t_progsw.h"

struct NeireReport {
  RunInfo run_info;
  std::array<int, 2> heading_counters{};  // read, not printed
  TProgsw mode;                           // read, not used
  NeireSikHeader header;
  double reference_level = 0.0;  // depths of the moment diagram are counted from here
  int other_force_class = 0;     // of the current case
  std::array<double, 2> required_factor{};
};

// The program's driver: reads the job's inputs from the current directory and writes its outputs.
int neire_report_main();

// The required safety factor of the free earth support method for case `c`.
double required_factor_of(const NeireSikHeader& header, int c);
// The factor of the deflection curve method for case `c`.
double deflection_factor_of(const NeireSikHeader& header, int c);
// 2 without forces; 3 when every force acts at the platform bottom; else 1.
int classify_other_forces(const OtherForceList& other_forces, double platform_bottom_level);
// Linear interpolation into `result`; returns 0. An interval of zero length shows its message
// and gives y1 (the run goes on).
int interpolate_guarded(double x1, double y1, double x2, double y2, double x, double& result);
