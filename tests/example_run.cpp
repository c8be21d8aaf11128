/*
 * Gives the tests one finished run of the example job, read at the first call of example_run() and
 * kept for the whole process. The directory comes from QW_EXAMPLE_RUN if set, otherwise from an
 * OwnRun, and InExampleRun moves the process into its job directory so that relative file names
 * resolve there.
 */
#include "example_run.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// The run of a test program started alone, removed when the program ends.
class OwnRun {
 public:
  OwnRun() {
    std::string tmpl = (fs::temp_directory_path() / "qwexample.XXXXXX").string();
    // mkdtemp overwrites the X's in place, so tmpl holds the real directory name afterwards.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
    run_command(source_dir() + "/tests/make_example_run", {path_});
  }
  ~OwnRun() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  OwnRun(const OwnRun&) = delete;
  OwnRun& operator=(const OwnRun&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

ExampleRun read_run(const std::string& dir) {
  ExampleRun run{dir + "/job", dir + "/anchors", {}};
  const std::string exit_code = read_bytes(dir + "/exit_code");
  if (exit_code.empty()) {
    run.result.err = "no example run in " + dir;
    return run;
  }
  run.result.exit_code = std::atoi(exit_code.c_str());
  run.result.out = read_bytes(dir + "/out");
  run.result.err = read_bytes(dir + "/err");
  return run;
}

}  // namespace

const ExampleRun& example_run() {
  static std::unique_ptr<OwnRun> own;
  static const ExampleRun run = [] {
    if (const char* shared = std::getenv("QW_EXAMPLE_RUN")) return read_run(shared);
    // The run keeps only paths into this directory, so its owner is static too and outlives the
    // lambda.
    own = std::make_unique<OwnRun>();
    return read_run(own->path());
  }();
  return run;
}

InExampleRun::InExampleRun()
    : previous_(fs::current_path().string()), anchors_("QW_FIGURE_ANCHORS", example_run().anchors) {
  fs::current_path(example_run().job);
}

InExampleRun::~InExampleRun() {
  std::error_code ec;
  fs::current_path(previous_, ec);
}

void copy_example_run() {
  fs::copy(example_run().job, ".");
}
