// family_sweep FAMILY JOBS SEED: runs jobs 0 .. JOBS-1 of a family and prints each finding on
// standard error, then one line of counts; exit code 1 when anything was found.
// family_sweep --list: the families' names, one a line.
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "family.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "--list") {
    for (const Family& f : families()) std::cout << f.name << "\n";
    return 0;
  }
  if (argc != 4) {
    std::cerr << "usage: family_sweep FAMILY JOBS SEED\n";
    return 2;
  }
  try {
    const Family& f = family(argv[1]);
    const FamilyCounts c =
        run_family(f, static_cast<unsigned>(std::stoul(argv[3])), 0, std::stoi(argv[2]));
    for (const std::string& finding : c.findings) std::cerr << finding << "\n";
    std::cout << f.name << " seed " << argv[3] << ": " << c.jobs << " jobs, " << c.stops
              << " stops, " << c.figures << " figures checked, " << c.findings.size()
              << " findings\n";
    return c.findings.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "family_sweep: " << e.what() << "\n";
    return 2;
  }
}
