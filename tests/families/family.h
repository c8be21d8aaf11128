// Generated families of jobs unlike the example, for the figure check: each family writes one
// consistent design into a job directory, runs it through its programs and checks every figure
// they drew. A job the method cannot take stops with a program's own message, which the family
// names; any other stop, and every figure finding, is a finding.
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

struct Family {
  std::string name;
  // Writes a job into the current directory from the generator.
  std::function<void(std::mt19937& rng)> write_job;
  std::vector<std::string> programs;  // run in this order
  // Pieces of the messages of the stops a generated design may meet (the method cannot take it).
  std::vector<std::string> accepted_stops;
  int sample = 0;  // jobs of the family in the tests
  // Jobs of the tests' seed whose figures the placement cannot yet make clean, each with why
  // (the README's list of what the suite does not do): the sample passes them by.
  std::vector<int> open_jobs;
};

// The families of the suite's figure programs.
const std::vector<Family>& families();
const Family& family(const std::string& name);

struct FamilyCounts {
  int jobs = 0;
  int stops = 0;    // jobs that stopped with an accepted message
  int figures = 0;  // figures checked
  std::vector<std::string> findings;
};

// Jobs first .. first + count - 1 of the family under `seed`: job k is the same whichever run
// holds it. With QW_FAMILY_KEEP naming a folder, a job with a finding is kept there.
FamilyCounts run_family(const Family& family, unsigned seed, int first, int count);
