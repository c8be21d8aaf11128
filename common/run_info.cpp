#include "run_info.h"

#include "frame.h"
#include "readers.h"
#include "textfile.h"

namespace {

constexpr std::size_t kLineBuf = 128;
const char kFile[] = "CAL_DATA.INF";

// `tokens`: the line holds a number, which a NUL or another control byte would end unseen.
std::string read_text(TextReader& in, const char* item, std::size_t max_bytes,
                      bool tokens = false) {
  std::string line;
  if (!in.read_line(line, kLineBuf)) bad_input(in, std::string(item) + " の行がありません");
  if (tokens) refuse_control_bytes(line, in, true);
  strip_newline(line, kLineBuf);
  // A longer text would not fit the record; cutting it could split a double-byte character.
  if (line.size() > max_bytes) {
    bad_input(in, std::string(item) + " が " + std::to_string(max_bytes) + " バイトを超えています");
  }
  return line;
}

}  // namespace

int read_cal_data_inf(RunInfo& run_info) {
  TextReader in;
  in.open_or_fatal(kFile, "(ERROR)-計算処理情報ファイル(CAL_DATA.INF)が見つかりません.");
  run_info.title = read_text(in, "表題", 32);
  run_info.note = read_text(in, "備考", 66);
  // Calendar ranges; 0 for the month and the day is the stamp of a job not yet calculated.
  struct StampItem {
    const char* name;
    int high;
  };
  static const StampItem kStampItems[] = {{"年", 99}, {"月", 12}, {"日", 31},
                                          {"時", 23}, {"分", 59}, {"秒", 59}};
  for (int i = 0; i < 6; ++i) {
    const StampItem& item = kStampItems[i];
    std::string line = read_text(in, item.name, kLineBuf - 1, true);
    // A line without digits is 0, as the standard conversion reads it (doatsu_calc, the first
    // program, stamps it anew); a number on it must be whole.
    const bool digits = line.find_first_of("0123456789") != std::string::npos;
    const int v = digits ? token_int(line, in, item.name) : 0;
    run_info.stamp[i] = int_in_range(v, 0, item.high, in, item.name);
  }
  return 0;
}

int write_cal_data_inf(RunInfo run_info) {
  TextWriter out;
  // The run's stamp must not be lost silently: a failure here ends the run with exit code 1.
  out.create_or_fatal(kFile);
  out.printf("%s\n%s\n", run_info.title.c_str(), run_info.note.c_str());
  for (int v : run_info.stamp) out.printf("%d\n", v);
  out.close();
  return 0;
}
