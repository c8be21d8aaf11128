/*
 * Lets a separate program choose one of the sea-bottom candidates, with PICKSEC.DAT carrying the
 * question out and the answer back. ask_picksec writes the file, notes its device and inode, runs
 * the program to its end, and reads the index only if that identity has changed. An unusable
 * answer goes to fatal, so a returned index lies within the candidate list.
 */
#include "picksec_exchange.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame.h"
#include "common/textfile.h"

extern char** environ;

namespace {

constexpr char kExchangeFile[] = "PICKSEC.DAT";

// The selection program lies beside the running program, never in the job directory or on
// PATH: a job directory is data, and a program file lying in it must not be run.
std::string picksec_path() {
  std::string self(PATH_MAX, '\0');
  const ssize_t n = readlink("/proc/self/exe", self.data(), self.size());
  // readlink cuts a long path without an error and adds no terminator, so a completely filled
  // buffer counts as failure.
  if (n <= 0 || static_cast<std::size_t>(n) >= self.size()) {
    fatal(
        "(ERROR)-"
        "実行中のプログラムの場所がわからないため、仮想海底面の選択プログラムを起動できません.");
  }
  self.resize(static_cast<std::size_t>(n));
  return self.substr(0, self.rfind('/') + 1) + "picksec";
}

// Identity of the exchange file; the selection program replaces the file as a whole, so an
// unchanged identity means that no answer was written.
struct FileId {
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FileId&) const = default;
};

FileId exchange_file_id() {
  const std::string name = find_file(kExchangeFile);
  struct stat st {};
  if (name.empty() || stat(name.c_str(), &st) != 0) {
    fatal("(ERROR)-仮想海底面の選択結果ファイル(PICKSEC.DAT)が見つかりません.");
  }
  return {st.st_dev, st.st_ino};
}

void run_picksec() {
  const std::string path = picksec_path();
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  // Buffered output is written out first so that it comes before whatever the selection program
  // prints.
  std::fflush(nullptr);
  const int rc = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ);
  if (rc != 0) {
    fatal("(ERROR)-仮想海底面の選択プログラム(" + path + ")を起動できません: " + std::strerror(rc));
  }
  int status = 0;
  // A signal can interrupt the wait; only then is it repeated, since the exit status is still to
  // be collected.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) fatal("(ERROR)-仮想海底面の選択プログラムの終了を確認できません.");
  }
  forget_file_names();
  if (!WIFEXITED(status)) {
    fatal(format("(ERROR)-仮想海底面の選択プログラムが異常終了しました(シグナル %d).",
                 WTERMSIG(status)));
  }
  if (WEXITSTATUS(status) != 0) {
    fatal(format("(ERROR)-仮想海底面の選択プログラムが選択なしで終了しました(終了コード %d).",
                 WEXITSTATUS(status)));
  }
}

int read_answer(std::size_t count) {
  TextReader in;
  in.open_or_fatal(kExchangeFile,
                   "(ERROR)-仮想海底面の選択結果ファイル(PICKSEC.DAT)が見つかりません.",
                   WrittenBy::suite);
  std::string line;
  if (!in.read_line(line, 256)) {
    fatal("(ERROR)-仮想海底面の選択結果ファイル(PICKSEC.DAT)が空です.");
  }
  errno = 0;
  char* end = nullptr;
  const long k = std::strtol(line.c_str(), &end, 10);
  while (*end == ' ' || *end == '\t' || *end == '\n') ++end;
  // Only blanks may follow the number: with 3 candidates "2 " gives 2, while "3", "-1", "1x" and
  // an empty line are refused.
  if (end == line.c_str() || *end != '\0' || errno != 0 || k < 0 || k >= static_cast<long>(count)) {
    fatal(format(
        "(ERROR)-仮想海底面の選択結果(PICKSEC.DAT の 1 行目)が候補番号 0～%d ではありません.",
        static_cast<int>(count) - 1));
  }
  return static_cast<int>(k);
}

}  // namespace

int ask_picksec(const std::vector<SeaBottomCandidate>& candidates, int current_case) {
  TextWriter out;
  out.create_or_fatal(kExchangeFile);
  out.printf("%d\n", current_case);
  out.printf("0\n");
  for (const SeaBottomCandidate& c : candidates) out.printf("%8.3lf\n", c.cand_level);
  out.close();
  // Taken after the close and before the run: it must describe the finished question file for the
  // comparison below to show a replacement.
  const FileId written = exchange_file_id();
  run_picksec();
  if (exchange_file_id() == written) {
    fatal("(ERROR)-仮想海底面の選択プログラムが選択結果(PICKSEC.DAT)を書きませんでした.");
  }
  return read_answer(candidates.size());
}
