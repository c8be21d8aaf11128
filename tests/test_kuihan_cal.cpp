/*
 * Prepares the input files of a pile run and, if asked, runs kuihan_calc on them. The KUIHAN.CAL
 * is held as an ordered list of keyed lines, which a test edits by key before text() joins them.
 * The load and collapse-line files are fixed text, so they do not follow such edits.
 */
#include "test_kuihan_cal.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "job_dir.h"

namespace {

// Keys match whole, so "11.1" does not find "11.1.1"; the first match wins, and an unknown key
// throws.
auto find_line(std::vector<std::pair<std::string, std::string>>& lines, const std::string& key) {
  for (auto it = lines.begin(); it != lines.end(); ++it) {
    if (it->first == key) return it;
  }
  throw std::out_of_range("no line " + key);
}

}  // namespace

// The reference points into the vector, so use it before the next erase or insertion.
std::string& TestKuihanCal::at(const std::string& key) {
  return find_line(lines, key)->second;
}

void TestKuihanCal::erase(const std::string& key) {
  lines.erase(find_line(lines, key));
}

void TestKuihanCal::insert_after(const std::string& key, const std::string& new_key,
                                 const std::string& line) {
  lines.insert(find_line(lines, key) + 1, {new_key, line});
}

void TestKuihanCal::add_limit_state_block() {
  // Ends as the highest pile key present from 13.2 to 13.20, or 13.1 if there is none; a plain
  // string comparison would put "13.10" before "13.2".
  std::string last = "13.1";
  for (int i = 2; i <= 20; ++i) {
    bool found = false;
    for (const auto& [key, value] : lines) found = found || key == "13." + std::to_string(i);
    if (found) last = "13." + std::to_string(i);
  }
  const char* const block[] = {"1 1 1 1", "1.0 1.0 1.0 1.0", "1.3 1.0 1.0", "1.0 1.0", "1.1 0.9",
                               "1.2 1.0", "1.0 1.0",         "1.0 1.0",     "1.0 1.0", "1.0 1.0"};
  // Each line goes directly after the same key and pushes the earlier ones down, so inserting from
  // the tenth back to the first leaves 13.lsd1 to 13.lsd10 in order.
  for (int k = 9; k >= 0; --k) insert_after(last, "13.lsd" + std::to_string(k + 1), block[k]);
}

std::string TestKuihanCal::text() const {
  std::string out;
  for (const auto& [key, line] : lines) out += "$ " + key + "\n" + line + "\n";
  return out;
}

TestKuihanCal small_kuihan_cal() {
  TestKuihanCal cal;
  cal.lines = {
      {"1", "0"},
      {"2", "4"},
      {"2.1", "0.0 0.5"},
      {"2.2", "6.0 0.5"},
      {"2.3", "6.0 3.0"},
      {"2.4", "0.0 3.0"},
      {"3", "1"},
      {"3.1", "B1 0.0 0.0 0.0 0.0 0.0 4"},
      {"3.1v", "1 2 3 4"},
      {"4", "1"},
      {"4.1", "1 0"},
      {"4.1f", "2"},
      {"4.1p", "1 4"},
      {"4.1mu", "0.6"},
      {"5", "2.0 2 1 0.0"},
      {"6", "80.0 1"},
      {"7", "0.0 0.0 0.5 10.0 0.0 0.5 -4.0"},
      {"8", "2 0 1 0.0 50 0 24.0"},
      {"9", "3 0 1 2 0.0 0.0 0 100.0 1"},
      {"10", "1 2"},
      {"11", "0"},
  };
  // One soil block per pile: the 2 here must agree with the second value of line "10" and with the
  // 13.i and 15.i lines.
  for (int i = 1; i <= 2; ++i) {
    const std::string p = "11." + std::to_string(i);
    cal.lines.push_back({p, "3"});
    cal.lines.push_back({p + ".1", "1 0.5 0.0 0.0 1 2 5.0 0.0 0"});
    cal.lines.push_back({p + ".2", "2 -4.0 30.0 2.0 2 6 0.0 0.0 0"});
    cal.lines.push_back({p + ".3", "3 -12.0 0.0 0.0 3 2 40.0 0.0 0"});
    cal.lines.push_back({p + "b", "-30.0"});
  }
  cal.lines.push_back({"12", "1.0 2.0"});
  cal.lines.push_back({"13.1", "1.5 20.0 800.0 12.0 12.0 1 1 0.0 0.0 0.1 0.1 0.01 0.1 0.01 1 1"});
  cal.lines.push_back({"13.2", "3.0 20.0 800.0 12.0 12.0 1 1 10.0 0.0 0.1 0.1 0.01 0.1 0.01 1 1"});
  cal.lines.push_back({"14", "0 1"});
  cal.lines.push_back({"15.1", "40.0 40.0"});
  cal.lines.push_back({"15.2", "40.0 40.0"});
  return cal;
}

std::string short_kajyuu_dat() {
  return "$\n2\n$\n0  0\n1  0\n$\n2\n$\n"
         "0  1000.000000  200.000000  3000.000000  400.000000\n"
         "1  1000.000000  350.000000  3000.000000  700.000000\n";
}

std::string long_kajyuu_dat() {
  std::string text = "$\n2\n$\n0  0\n1  0\n$\n22\n$\n";
  text += "0  1000.0  200.0  3000.0  400.0\n1  1000.0  350.0  3000.0  700.0\n";
  // Rows 2 to 21 alternate between cases 0 and 1, ten each, which with the two totals makes the 22
  // announced above. Ten times 100, 20, 300 and 40 gives the normal total.
  for (int j = 2; j < 22; ++j)
    text += (j % 2 == 0 ? "0" : "1") + std::string("  100.0  20.0  300.0  40.0\n");
  return text;
}

std::string test_toss_dat() {
  // x at -4.0 (depth 4.5): 8 / tan 60° = 4.618802; at the head: + 4.5 / tan 45°.
  return "12.500000 0.000000\n"
         "4.500000 4.618802\n"
         "4.500000 12.500000 60.000000 60.000000 60.000000\n"
         "0.000000  9.118802\n"
         "0.000000 4.500000 45.000000 45.000000 45.000000\n";
}

void write_pile_job(const TestKuihanCal& cal, const std::string& mode_word) {
  write_cal_data_inf_file();
  write_job_file("T_PROGSW.DAT", "$ mode\n" + mode_word + "\n$ a\n3.0\n$ b\n1.5\n");
  write_job_file("KUIHAN.CAL", cal.text());
  write_job_file("KAJYUU.DAT", short_kajyuu_dat());
  write_job_file("JYO_TOSS.DAT", test_toss_dat());
  write_job_file("JIS_TOSS.DAT", test_toss_dat());
}

void calculated_pile_job(const TestKuihanCal& cal, const std::string& mode_word) {
  write_pile_job(cal, mode_word);
  write_job_file("PRT_NO.DAT", "7\n");
  const RunResult r = run_built("kuihan_calc");
  // A failed ASSERT returns from this function only, so the calling test goes on unless it checks
  // for a fatal failure.
  ASSERT_EQ(r.exit_code, 0) << r.err;
}
