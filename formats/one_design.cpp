#include "one_design.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "common/frame.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "stated_values.h"

namespace {

// Half away from zero; the nudge keeps a value written as 0.675 from reading as 0.67499...
long long rounded_at(double v, int decimals) {
  const double scaled = v * std::pow(10.0, decimals);
  return std::llround(scaled + (scaled < 0 ? -1e-6 : 1e-6));
}

std::string place_of(const StatedValue& v) {
  std::string place = v.file;
  if (v.line > 0) place += " " + std::to_string(v.line) + " 行目";
  if (!v.field.empty()) place += " " + v.field;
  return place + " = " + v.shown;
}

bool in(const std::vector<std::string>& reads, const std::string& file) {
  return std::find(reads.begin(), reads.end(), file) != reads.end();
}

}  // namespace

std::vector<StatedValue> stated_values() {
  // The readers of CAL_FILE.DAT and NEIRE.SIK set the rounding rule of the run: the program's own
  // input sets it after this check.
  const int rule = rounding_rule;
  std::vector<StatedValue> values;
  values.reserve(512);  // the example's inputs state about 470
  state_doatsu_cal(values);
  state_hikae_cal(values);
  state_gogan_cal(values);
  state_kuihan_cal(values);
  state_neire_sik(values);
  state_cal_file(values);
  rounding_rule = rule;
  return values;
}

bool values_agree(const StatedValue& a, const StatedValue& b) {
  const int decimals = std::min(a.decimals, b.decimals);
  return rounded_at(a.value, decimals) == rounded_at(b.value, decimals);
}

std::vector<std::string> disagreements(const std::vector<StatedValue>& values,
                                       const std::vector<std::string>& reads) {
  std::vector<std::string> lines;
  // The statements of each quantity, the quantities in the order first stated.
  std::vector<std::vector<std::size_t>> quantities;
  std::unordered_map<std::string, std::size_t> quantity_at;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto [at, added] = quantity_at.try_emplace(values[i].quantity, quantities.size());
    if (added) quantities.emplace_back();
    quantities[at->second].push_back(i);
  }
  for (const std::vector<std::size_t>& stated : quantities) {
    // In classes that agree with the class's first statement.
    std::vector<std::vector<std::size_t>> classes;
    for (std::size_t i : stated) {
      auto agreeing = std::find_if(classes.begin(), classes.end(), [&](const auto& c) {
        return values_agree(values[c.front()], values[i]);
      });
      if (agreeing == classes.end()) {
        classes.push_back({i});
      } else {
        agreeing->push_back(i);
      }
    }
    if (classes.size() < 2) continue;
    const auto most =
        std::max_element(classes.begin(), classes.end(),
                         [](const auto& a, const auto& b) { return a.size() < b.size(); });
    // The file of the program that checks is the one named where it states the common value.
    std::size_t named = most->front();
    bool reads_common = reads.empty();
    for (std::size_t i : *most) {
      if (!in(reads, values[i].file)) continue;
      if (!reads_common) named = i;
      reads_common = true;
    }
    for (const auto& c : classes) {
      if (&c == &*most) continue;
      for (std::size_t i : c) {
        if (!reads_common && !in(reads, values[i].file)) continue;
        // The same digit that two files spell as two codes (GOGAN.CAL's 1 is DOATSU.CAL's 2).
        const bool same_digits = values[i].shown == values[named].shown;
        lines.push_back("(ERROR)-" + values[i].quantity + " が入力ファイルで異なります: " +
                        place_of(values[i]) + ", " + place_of(values[named]) +
                        (same_digits ? " (符号の意味はファイルごとに異なります)." : "."));
      }
    }
  }
  return lines;
}

void check_one_design(const std::vector<std::string>& reads) {
  const std::vector<std::string> lines = disagreements(stated_values(), reads);
  if (lines.empty()) return;
  std::string message;
  for (const std::string& line : lines) message += (message.empty() ? "" : "\n") + line;
  fatal(message);
}
