/*
 * Gives each test a throwaway job directory, moves job files in and out of it with the line
 * endings they need, and runs built programs there. File names are relative to the current
 * directory, so TempJobDir has to be alive before the file helpers are called. A command goes from
 * start_command, which forks it and notes its files under the process id, to wait_for_command,
 * which collects its exit code and output; run_command and run_built do both in one call.
 */
#include "job_dir.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "common/frame.h"
#include "common/textfile.h"

namespace fs = std::filesystem;

ScopedEnv::ScopedEnv(std::string name, const std::string& value) : name_(std::move(name)) {
  // The old value is kept before setenv overwrites it. A variable that was unset leaves previous_
  // empty, so the destructor unsets it again instead of leaving an empty string behind.
  if (const char* v = std::getenv(name_.c_str())) previous_ = v;
  setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
  if (previous_) {
    setenv(name_.c_str(), previous_->c_str(), 1);
  } else {
    unsetenv(name_.c_str());
  }
}

namespace {
std::string new_temp_dir() {
  std::string tmpl = (fs::temp_directory_path() / "qwjob.XXXXXX").string();
  // mkdtemp replaces the X's inside tmpl itself, so the string returned is the name of the
  // directory it made.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  return tmpl;
}
}  // namespace

// The anchors path lies beside the job directory, not in it, so job_files() doesn't list it. The
// old current directory is recorded before the body changes it.
TempJobDir::TempJobDir()
    : path_(new_temp_dir()),
      anchors_(path_ + ".anchors"),
      previous_(fs::current_path().string()),
      anchors_env_("QW_FIGURE_ANCHORS", anchors_) {
  fs::current_path(path_);
}

TempJobDir::~TempJobDir() {
  // The error_code overloads report failures without throwing, which a destructor must not do. The
  // process leaves the directory before it is removed.
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
  fs::remove_all(anchors_, ec);
}

void write_bytes(const std::string& name, const std::string& bytes) {
  std::ofstream f(name, std::ios::binary);
  f << bytes;
}

// Takes text with bare \n and puts \r before each, so "a\nb" is stored as "a\r\nb".
void write_job_file(const std::string& name, const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  write_bytes(name, out);
}

// A file that can't be opened reads as an empty string; use exists() to tell the two apart.
std::string read_bytes(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string read_job_file(const std::string& name) {
  std::string in = read_bytes(name), out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    // Drops \r only directly before \n; a lone \r stays in the text.
    if (in[i] == '\r' && i + 1 < in.size() && in[i + 1] == '\n') continue;
    out.push_back(in[i]);
  }
  return out;
}

bool exists(const std::string& name) {
  return fs::exists(name);
}

std::map<std::string, std::string> job_files() {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::directory_iterator(".")) {
    files[e.path().filename().string()] = read_bytes(e.path().filename().string());
  }
  return files;
}

// A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void replace_line(const std::string& file, int line, const std::string& text) {
  std::vector<std::string> lines = lines_of(read_job_file(file));
  lines.at(static_cast<std::size_t>(line - 1)) = text;
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  write_job_file(file, out);
}

void copy_example_job() {
  for (const auto& e : fs::directory_iterator(source_dir() + "/examples/harbour")) {
    // fs::copy throws if the target already exists, so the current directory must not hold these
    // files yet.
    if (e.path().extension() != ".md") fs::copy(e.path(), e.path().filename());
  }
}

void keep_only_inputs(const std::vector<std::string>& kept) {
  for (const char* name :
       {"CAL_FILE.DAT", "DOATSU.CAL", "HIKAE.CAL", "GOGAN.CAL", "KUIHAN.CAL", "NEIRE.SIK"}) {
    // Only the six names listed can be removed, and one that is already absent is no error.
    if (std::find(kept.begin(), kept.end(), name) == kept.end()) fs::remove(name);
  }
}

void write_cal_data_inf_file(const std::string& title) {
  write_job_file("CAL_DATA.INF", title + "\nnote\n0\n0\n0\n0\n0\n0\n");
}

std::string bin_dir() {
  const char* v = std::getenv("QW_BIN");
  return v ? v : "build/bin";
}

std::string source_dir() {
  const char* v = std::getenv("QW_SOURCE");
  return v ? v : ".";
}

std::string utf8(const std::string& cp932) {
  return to_utf8(cp932);
}

namespace {
std::string slurp(int fd) {
  std::string s;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) s.append(buf, static_cast<std::size_t>(n));
  // read gives 0 at the end and -1 on failure, so a descriptor from a failed open yields an empty
  // string.
  return s;
}
}  // namespace

RunResult run_built(const std::string& program, const std::string& input) {
  return run_command(bin_dir() + "/" + program, {}, input);
}

RunResult run_command(const std::string& path, const std::vector<std::string>& args,
                      const std::string& input) {
  return wait_for_command(start_command(path, args, input));
}

namespace {
// Input and outputs go through files outside the job directory, so no pipe can fill up; each
// command started has its own, so that commands may run side by side.
std::string command_files() {
  static int started = 0;
  return fs::temp_directory_path() /
         ("qwrun." + std::to_string(getpid()) + "." + std::to_string(++started));
}
// The files of the commands started and not yet waited for, by their process ids.
std::map<pid_t, std::string> running;
}  // namespace

pid_t start_command(const std::string& path, const std::vector<std::string>& args,
                    const std::string& input) {
  const std::string base = command_files();
  const std::string in_name = base + ".in", out_name = base + ".out", err_name = base + ".err";
  {
    // The inner scope closes the file, so the input is completely written before the child opens
    // it.
    std::ofstream f(in_name, std::ios::binary);
    f << input;
  }
  pid_t pid = fork();
  if (pid == 0) {
    // Parent and child both call setpgid, so the child leads its own group whichever of them runs
    // first.
    setpgid(0, 0);
    // An ignored signal stays ignored across exec, so SIGINT is reset for tests that send it.
    signal(SIGINT, SIG_DFL);
    int in = open(in_name.c_str(), O_RDONLY);
    int out = open(out_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int err = open(err_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and stdio buffers inherited from
    // the test process.
    _exit(127);
  }
  setpgid(pid, pid);
  running[pid] = base;
  return pid;
}

RunResult wait_for_command(pid_t pid) {
  // The pid must come from start_command and be waited for here once, as its entry is erased.
  const std::string base = running[pid];
  running.erase(pid);
  const std::string in_name = base + ".in", out_name = base + ".out", err_name = base + ".err";
  RunResult r;
  int status = 0;
  waitpid(pid, &status, 0);
  forget_file_names();  // the program may have created, renamed or removed files
  // Death by a signal becomes 128 plus its number: SIGKILL, 9, gives 137.
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  int fd = open(out_name.c_str(), O_RDONLY);
  r.out = slurp(fd);
  close(fd);
  fd = open(err_name.c_str(), O_RDONLY);
  r.err = slurp(fd);
  close(fd);
  std::remove(in_name.c_str());
  std::remove(out_name.c_str());
  std::remove(err_name.c_str());
  return r;
}
