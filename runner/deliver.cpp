// scripts/run_job's copy of the templates and fixed tables a job lacks, one process for all of them
// (a process start costs about as much as a program's run). Started in the job directory as
// `deliver FOLDER SOURCE...`, it makes FOLDER there, copies every SOURCE into it, then renames each
// copy into the job under its own name and removes FOLDER: an interrupt leaves the job as it was or
// with whole files, never one cut short. Exit code 0; 3 when FOLDER may not be made (the job cannot
// be written); 1 when a copy fails or a full disk (or quota) leaves no room for FOLDER, on
// standard output the file and the cause: FOLDER or the job's file (its name in the job) when the
// job's side failed, else the source.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kFailed = 1;
constexpr int kNotWritable = 3;

bool write_all(int fd, const char* bytes, ssize_t count) {
  for (ssize_t written; count > 0; bytes += written, count -= written) {
    written = write(fd, bytes, static_cast<std::size_t>(count));
    if (written < 0) return false;
  }
  return true;
}

struct CopyFault {
  bool in_job = false;  // the copy's side (else the source's)
  std::string cause;    // empty when the copy is whole
};

// Copies `source` to the new file `copy`.
CopyFault copy_file(const char* source, const std::string& copy) {
  const int in = open(source, O_RDONLY | O_CLOEXEC);
  if (in < 0) return {false, std::strerror(errno)};
  const int out = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  CopyFault fault{true, out < 0 ? std::strerror(errno) : ""};
  char buffer[65536];
  for (ssize_t n = 1; fault.cause.empty() && n > 0;) {
    n = read(in, buffer, sizeof buffer);
    if (n < 0) {
      fault = {false, std::strerror(errno)};
    } else if (!write_all(out, buffer, n)) {
      fault.cause = std::strerror(errno);
    }
  }
  if (out >= 0 && close(out) != 0 && fault.cause.empty()) fault.cause = std::strerror(errno);
  close(in);
  return fault;
}

int fail(const std::string& folder, const std::string& name, const std::string& cause) {
  std::printf("%s: %s\n", name.c_str(), cause.c_str());
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return kFailed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::puts("usage: deliver FOLDER SOURCE...");
    return kFailed;
  }
  const std::string folder = argv[1];
  if (mkdir(folder.c_str(), 0777) != 0) {
    if (errno != ENOSPC && errno != EDQUOT) return kNotWritable;
    std::printf("%s: %s\n", folder.c_str(), std::strerror(errno));
    return kFailed;
  }
  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) {
    names.push_back(fs::path(argv[i]).filename());
    const CopyFault fault = copy_file(argv[i], folder + "/" + names.back());
    if (!fault.cause.empty())
      return fail(folder, fault.in_job ? names.back() : argv[i], fault.cause);
  }
  for (const std::string& name : names) {
    if (rename((folder + "/" + name).c_str(), name.c_str()) != 0)
      return fail(folder, name, std::strerror(errno));
  }
  rmdir(folder.c_str());
  return 0;
}
