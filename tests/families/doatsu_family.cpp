// Earth-pressure jobs: the relieving-platform DOATSU.CAL of the tests with its levels and land
// layers drawn at random within what an engineer designs.
#include <cmath>
#include <cstdio>
#include <random>

#include "doatsu_test_cal.h"
#include "families.h"
#include "job_dir.h"

namespace {

std::string fixed2(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

double uniform(std::mt19937& rng, double lo, double hi) {
  return std::uniform_real_distribution<double>(lo, hi)(rng);
}

void write_doatsu_job(std::mt19937& rng) {
  TestCal cal = relieving_platform_cal();
  const double sea_bottom = std::round(uniform(rng, -15.0, -5.0) * 100) / 100;
  cal.items[24] = fixed2(sea_bottom);
  cal.sea = {TestLayer{.top = sea_bottom}};
  cal.land = {TestLayer{.top = 3.0}};
  const int layers = std::uniform_int_distribution<int>(1, 5)(rng);
  double top = 3.0;
  for (int i = 1; i < layers; ++i) {
    top = std::round(uniform(rng, sea_bottom - 8.0, top - 0.3) * 100) / 100;
    cal.land.push_back(TestLayer{.top = top, .phi_deg = uniform(rng, 25.0, 40.0)});
  }
  write_cal_data_inf_file();
  write_job_file("DOATSU.CAL", cal.text());
}

}  // namespace

Family doatsu_family() {
  return {.name = "doatsu",
          .write_job = write_doatsu_job,
          .programs = {"doatsu_calc", "doatsu_report"},
          .accepted_stops = {},
          .sample = 40};
}
