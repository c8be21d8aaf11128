#include "t_progsw.h"

#include "common/readers.h"

const char kTProgswMissing[] = "(ERROR)-SWファイル(T_PROGSW.DAT)がオープンできません.";

namespace {
constexpr double kMaxTarget = 100.0;
}  // namespace

TProgsw read_t_progsw(TProgswUse use) {
  TextReader in;
  in.open_or_fatal("T_PROGSW.DAT", kTProgswMissing);
  TProgsw sw;
  std::string line = require_line(in, "モード");
  sw.mode_word = token_text(line, in, "モード");
  // Every program switches pages or methods by it: a line without it is no mode.
  if (sw.mode_word.empty()) bad_input(in, "モード がありません");
  sw.mode_flag = (sw.mode_word == "USR" || sw.mode_word == "usr") ? 0 : 1;
  if (use == TProgswUse::mode_word_only) return sw;
  const char* const labels[] = {"根入れ目標値", "継手位置目標値"};
  double* const targets[] = {&sw.embed_target, &sw.joint_target};
  for (int i = 0; i < 2; ++i) {
    line = require_line(in, labels[i]);
    if (use != TProgswUse::reals_used) continue;
    *targets[i] = token_double(line, in, labels[i]);
    // A sum of β·l: the embedment must reach a positive one; a joint target of 0 or less asks
    // for no joint position. Beyond kMaxTarget the lengths found leave any pile.
    const double low = i == 0 ? 0.0 : -kMaxTarget;
    if (!(*targets[i] > low && *targets[i] <= kMaxTarget)) {
      bad_input(in, format("%s %.10g が範囲(%g より大きく %g 以下)にありません", labels[i],
                           *targets[i], low, kMaxTarget));
    }
  }
  return sw;
}

void read_p_ksktm(TextReader& in_file, p_ksktm& rec, const std::string& block) {
  std::string line = require_line(in_file, block);
  rec.flag_line = in_file.line_number();
  rec.ksktm_flag = token_int(line, in_file, block + " フラグ");
  rec.bottom_level = token_double(line, in_file, block + " 仮想海底面");
  line = require_line(in_file, block);
  rec.values_line = in_file.line_number();
  double* const values[] = {&rec.level_a, &rec.level_b, &rec.value_3,
                            &rec.value_4, &rec.value_5, &rec.value_6};
  for (int i = 0; i < 6; ++i) {
    *values[i] = token_double(line, in_file, block + " 値" + std::to_string(i + 1));
  }
}
