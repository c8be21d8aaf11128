/*
 * Starts the job script through env, and fills folders with empty inputs or a linked suite for it.
 */
#include "run_job.h"

#include <filesystem>

namespace fs = std::filesystem;

RunResult run_job(const std::string& dir, const std::vector<std::string>& env) {
  std::vector<std::string> args = env;
  // Settings stay ahead of the script: env runs the first word without '=' as the command.
  args.push_back(source_dir() + "/scripts/run_job");
  args.push_back(dir);
  return run_command("/usr/bin/env", args);
}

void write_empty_job_inputs(const std::string& folder) {
  for (const char* name : {"CAL_DATA.INF", "T_PROGSW.DAT", "DOATSU.CAL", "HIKAE.CAL", "GOGAN.CAL",
                           "KUIHAN.CAL", "CAL_FILE.DAT", "NEIRE.DAT", "NEIRE.SIK", "NEIRE.TRL"})
    write_bytes(folder + "/" + name, "");
}

std::string stand_in_suite(const std::string& folder) {
  // Also makes `folder` itself, which create_directory below needs as parent.
  fs::create_directories(folder + "/templates");
  for (const char* part : {"bin", "tools"}) {
    fs::create_directory(folder + "/" + part);
    // Absolute, since a relative link target would resolve from the link's own folder.
    for (const auto& e : fs::directory_iterator(bin_dir() + "/../" + part))
      fs::create_symlink(fs::absolute(e.path()), fs::path(folder) / part / e.path().filename());
  }
  return "QW_BIN=" + fs::absolute(folder).string() + "/bin";
}
