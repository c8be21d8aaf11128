// scripts/run_job's account of what each program wrote, one process for the whole job (a process
// start costs about as much as a program's run). Started in the job directory, it lists the
// directory's files with their modification time and size at every line it reads: for a line
// naming a program it says on standard error which files are new or changed since the listing
// before, the templates and figures only by number. It answers every line with an empty line on
// standard output once it has listed. Started as `say_written FD`, it first takes the job's hold
// for run_job and says on its first line whether it has it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using FileState = std::pair<std::int64_t, std::int64_t>;  // modification time in ns, size
using Listing = std::map<std::string, FileState>;

// Updates `files` for the entry `name` of the directory `dir`: only regular files count (links
// and directories are no program's output).
void note(int dir, const std::string& name, Listing& files) {
  struct stat st {};
  if (fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
    files.erase(name);
    return;
  }
  files[name] = {st.st_mtim.tv_sec * std::int64_t{1000000000} + st.st_mtim.tv_nsec, st.st_size};
}

Listing list_job() {
  Listing files;
  DIR* dir = opendir(".");
  if (!dir) return files;
  while (const dirent* entry = readdir(dir)) note(dirfd(dir), entry->d_name, files);
  closedir(dir);
  return files;
}

// The job directory's files as they stand. Stating every file of a job for every program cost
// more than the programs' own runs: a watch on the directory names the files that changed, and
// only those are stated again. Without a watch, or when it lost events, the directory is listed.
class JobWatch {
 public:
  JobWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    const std::uint32_t events = IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_TO |
                                 IN_MOVED_FROM | IN_DELETE;
    watching_ = fd_ >= 0 && inotify_add_watch(fd_, ".", events) >= 0;
    files_ = list_job();
  }
  const Listing& files() const { return files_; }
  void refresh() {
    std::set<std::string> changed;
    if (!watching_ || !read_events(changed)) {
      files_ = list_job();
      return;
    }
    for (const std::string& name : changed) note(AT_FDCWD, name, files_);
  }

 private:
  // The names the events since the last call carry; false when events were lost.
  bool read_events(std::set<std::string>& names) {
    alignas(inotify_event) char buffer[65536];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->mask & (IN_Q_OVERFLOW | IN_IGNORED)) watching_ = false;
        if (event->len > 0) names.insert(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return watching_;
  }

  int fd_;
  bool watching_ = false;
  Listing files_;
};

bool is_page_file(const std::string& name) {
  return name.ends_with(".PFM") || name.ends_with(".PZK");
}

void say_written(const std::string& program, const Listing& before, const Listing& after) {
  std::string listed;
  int pages = 0;
  for (const auto& [name, state] : after) {
    const auto was = before.find(name);
    if (was != before.end() && was->second == state) continue;
    if (is_page_file(name)) {
      ++pages;
    } else {
      listed += name + " ";
    }
  }
  std::fprintf(stderr, "run_job: %s wrote: %s(and %d templates and figures)\n", program.c_str(),
               listed.c_str(), pages);
}

void answer(const char* line = "") {
  std::puts(line);
  std::fflush(stdout);
}

// One run per job: a lock on the job directory through `fd`, which run_job opened and every
// process of its run inherits. A flock() lock goes with the last descriptor of the open directory,
// not with the first one closed, so this helper's own is closed at once and the hold lasts while
// run_job or any of its programs lives. Gives "" when held, "busy" when another run holds it, else
// the cause.
const char* take_hold(int fd) {
  const char* refused = "";
  if (flock(fd, LOCK_EX | LOCK_NB) != 0)
    refused = errno == EWOULDBLOCK ? "busy" : std::strerror(errno);
  close(fd);
  return refused;
}

}  // namespace

int main(int argc, char** argv) {
  // A Ctrl-C reaches the whole job; run_job says it was interrupted, not that its helper ended.
  std::signal(SIGINT, SIG_IGN);
  if (argc > 1) answer(take_hold(std::atoi(argv[1])));
  JobWatch job;
  for (std::string program; std::getline(std::cin, program);) {
    Listing before = job.files();
    job.refresh();
    if (!program.empty()) say_written(program, before, job.files());
    answer();
  }
}
