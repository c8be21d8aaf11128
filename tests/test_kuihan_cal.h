// A small KUIHAN.CAL and the other inputs of a pile run, for tests: every data line has a key,
// so a test changes, drops or adds one line.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct TestKuihanCal {
  // (key, data line), in file order; each line is written after a '$' label naming its key.
  std::vector<std::pair<std::string, std::string>> lines;
  std::string& at(const std::string& key);
  void erase(const std::string& key);
  void insert_after(const std::string& key, const std::string& new_key, const std::string& line);
  // The ten lines of the limit-state block after the last pile line (joint_method other than 1).
  void add_limit_state_block();
  std::string text() const;
};

// Two steel pipe piles φ800 × 12 mm, 20 m, at 1.5 m and 4.5 m, the second battered 10° landward
// (input +10.0, held -10): pile head +0.50 (the reference level), sand to -4.0, clay to -12.0 (kh
// input 6: N from cohesion), bearing sand (N 40) to -30.0; finite piles, driven, free tip,
// allowable-stress joints, no corrosion. Keys: "1" … "15" for one-line items, "2.k", "3.k"/"3.kv",
// "4.k"/"4.kf"/"4.kp"/"4.kmu", "11.i" (layer count of pile i), "11.i.k", "11.ib", "13.i", "15.i".
TestKuihanCal small_kuihan_cal();

// KAJYUU.DAT of the short form: V, H, MR, MD of the normal and the seismic total.
std::string short_kajyuu_dat();
// The long form that the limit-state joint checks need: the two totals of the short form, then
// the ten load components of both cases (V 100, H 20, MR 300, MD 40 each).
std::string long_kajyuu_dat();
// A collapse line as hikae_calc writes it: from depth 12.5 (-12.0) up through the clay at 60°
// to -4.0, then through the sand at 45° up to the pile head.
std::string test_toss_dat();

// CAL_DATA.INF, T_PROGSW.DAT (`mode_word`, a 3.0, b 1.5), the KUIHAN.CAL of `cal`, the short
// KAJYUU.DAT and both collapse-line files, in the current directory.
void write_pile_job(const TestKuihanCal& cal, const std::string& mode_word = "STD");
// The pile job of `cal` with PRT_NO.DAT for the report, run through kuihan_calc (which must end
// with exit code 0).
void calculated_pile_job(const TestKuihanCal& cal, const std::string& mode_word = "STD");
