// Test helpers: a fresh temporary job directory, job files, and whole runs of built programs.
#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// An environment variable set while the object lives; its former value (or absence) afterwards.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, const std::string& value);
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name_;
  std::optional<std::string> previous_;
};

// Creates a temporary directory and makes it the current one; removes it afterwards. The figures'
// anchors (QW_FIGURE_ANCHORS) go to a sibling directory, removed with it, so that the job holds
// only what the programs write into it.
class TempJobDir {
 public:
  TempJobDir();
  ~TempJobDir();
  TempJobDir(const TempJobDir&) = delete;
  TempJobDir& operator=(const TempJobDir&) = delete;
  const std::string& path() const { return path_; }
  const std::string& anchors() const { return anchors_; }

 private:
  std::string path_;
  std::string anchors_;
  std::string previous_;
  ScopedEnv anchors_env_;
};

// Bytes as they stand (the tests are compiled to CP932 like the programs).
void write_bytes(const std::string& name, const std::string& bytes);
// Text with "\n" written as CR LF, the way job files lie on disk.
void write_job_file(const std::string& name, const std::string& text);
std::string read_bytes(const std::string& name);
// CR LF turned back into "\n".
std::string read_job_file(const std::string& name);
bool exists(const std::string& name);
// Every file of the current directory: its name and its bytes.
std::map<std::string, std::string> job_files();
// The lines of a text (as read_job_file gives it), without their "\n".
std::vector<std::string> lines_of(const std::string& text);
// Line `line` (from 1) of a job file becomes `text` (which may hold several lines).
void replace_line(const std::string& file, int line, const std::string& text);

// Copies the example job's files (not its README) into the current directory.
void copy_example_job();

// Removes the input files that state shared values, all but `kept`: a test that varies one
// program's input alone runs that program in a job of that input, where the check that the inputs
// state one design has nothing else to compare it with.
void keep_only_inputs(const std::vector<std::string>& kept);

// A CAL_DATA.INF with the given title and stamp 0.
void write_cal_data_inf_file(const std::string& title = "TEST");

struct RunResult {
  int exit_code = -1;
  std::string out;  // standard output
  std::string err;  // standard error (UTF-8)
};
// Runs build/bin/<program> in the current directory with `input` on standard input.
RunResult run_built(const std::string& program, const std::string& input = "");
// Runs the file at `path` with `args`, the same way.
RunResult run_command(const std::string& path, const std::vector<std::string>& args,
                      const std::string& input = "");
// run_command in two halves, for a test that acts while the command runs: the command is started
// in a process group of its own with Ctrl-C's signal at its default, as a shell starts it, so that
// kill(-pid, SIGINT) reaches it as a Ctrl-C on the terminal would.
pid_t start_command(const std::string& path, const std::vector<std::string>& args,
                    const std::string& input = "");
RunResult wait_for_command(pid_t pid);
std::string bin_dir();
std::string source_dir();
// UTF-8 text, for comparing with what a program wrote on its terminal.
std::string utf8(const std::string& cp932);
