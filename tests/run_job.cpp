#include "run_job.h"

#include <filesystem>

namespace fs = std::filesystem;

RunResult run_job(const std::string& dir, const std::vector<std::string>& env) {
  std::vector<std::string> args = env;
  args.push_back(source_dir() + "/scripts/run_job");
  args.push_back(dir);
  return run_command("/usr/bin/env", args);
}

std::string stand_in_suite(const std::string& folder) {
  fs::create_directories(folder + "/templates");
  for (const char* part : {"bin", "tools"}) {
    fs::create_directory(folder + "/" + part);
    for (const auto& e : fs::directory_iterator(bin_dir() + "/../" + part))
      fs::create_symlink(fs::absolute(e.path()), fs::path(folder) / part / e.path().filename());
  }
  return "QW_BIN=" + fs::absolute(folder).string() + "/bin";
}
