/*
 * Reads the whole exchange file into memory, shows the levels as a numbered menu on stderr, takes
 * one answer from stdin and rewrites the file with that answer in place of the case number on its
 * first line. The file is closed before the prompt and created anew only once read_choice has
 * accepted the answer, so a refused answer leaves it as it was.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/frame.h"
#include "common/readers.h"
#include "common/textfile.h"
#include "picksec.h"

namespace {

constexpr char kExchangeFile[] = "PICKSEC.DAT";

// The user's choice among `count` levels: a whole number 0 .. count-1, 0 at end of input.
int read_choice(int count) {
  std::string answer;
  if (!read_stdin_line(answer)) {
    std::fputs("\n-> 0 (end of input: the first level from the top)\n", stderr);
    return 0;
  }
  // strtol sets errno on overflow but does not reset it on success, so a stale value would make a
  // good answer fail.
  errno = 0;
  char* end = nullptr;
  const long k = std::strtol(answer.c_str(), &end, 10);
  while (*end == ' ' || *end == '\t') ++end;
  // An end still at the start means no digits were read. With three levels "2" passes, while "3",
  // "-1", "x" and "1a" are refused.
  if (end == answer.c_str() || *end != '\0' || errno != 0 || k < 0 || k >= count) {
    fatal(format("(ERROR)-選択された番号(%s)は候補番号 0～%d ではありません.", answer.c_str(),
                 count - 1));
  }
  std::fprintf(stderr, "-> %ld\n", k);
  return static_cast<int>(k);
}

}  // namespace

int picksec_main() {
  TextReader in;
  in.open_or_fatal(kExchangeFile, "(ERROR)-仮想海底面の選択ファイル(PICKSEC.DAT)が見つかりません.",
                   WrittenBy::suite);
  std::string line = require_line(in, "計算ケース");
  const int current_case = token_int(line, in, "計算ケース");
  // The second line is kept unparsed; rest gathers what goes back into the file below the answer.
  std::vector<std::string> rest{require_line(in, "2 行目")};
  std::vector<double> levels;
  while (read_line_skip_dollar(line, in) && !blank_end(line, in)) {
    rest.push_back(line);
    levels.push_back(token_double(line, in, "仮想海底面の候補"));
  }
  in.close();
  // Without a level the menu would offer 0 to -1, and end of input would still choose 0.
  if (levels.empty()) bad_input(in, "仮想海底面の候補がありません");

  std::string list = std::string("[") + program_title() + "] " +
                     (current_case == 1 ? "地震時" : "常時") + " の仮想海底面を選んでください.\n";
  for (std::size_t k = 0; k < levels.size(); ++k) {
    list += format("  %2d: %8.3f m\n", static_cast<int>(k), levels[k]);
  }
  list += format("番号 (0～%d) > ", static_cast<int>(levels.size()) - 1);
  std::fputs(to_utf8(list).c_str(), stderr);
  std::fflush(stderr);
  const int choice = read_choice(static_cast<int>(levels.size()));

  TextWriter out;
  out.create_or_fatal(kExchangeFile);
  out.printf("%d\n", choice);
  for (const std::string& kept : rest) out.write(kept);
  out.close();
  return 0;
}
