#include "figure_check_levels.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "tests/job_dir.h"

namespace {

// The lines of each label (its underline first where it has one), under the label's first text.
struct RowLines {
  std::vector<Seg> underlines;
  std::vector<Seg> leaders;
};

}  // namespace

void check_level_rows(const std::string& recorded, const std::vector<PrintedText>& texts) {
  std::map<std::size_t, RowLines> rows;
  std::vector<bool> on_level(texts.size(), false);
  for (const std::string& line : lines_of(recorded)) {
    std::istringstream in(line);
    std::string what, kind;
    std::size_t k = 0;
    if (!(in >> what >> k) || k >= texts.size()) continue;  // the anchor check reports it
    if (what == "text") {
      on_level[k] = in >> kind && kind == "level";
    } else if (Seg s;
               (what == "underline" || what == "leader") && in >> s[0] >> s[1] >> s[2] >> s[3]) {
      (what == "underline" ? rows[k].underlines : rows[k].leaders).push_back(s);
    }
  }
  for (const auto& [k, lines] : rows) {
    const PrintedText& t = texts[k];
    if (!on_level[k] || !t.ink.any) continue;
    // The stub: the underline, or else the line along the text's reading line nearest its
    // printed part (the tick on the level).
    const Seg* stub = nullptr;
    double best = 0.0;
    for (const std::vector<Seg>* set : {&lines.underlines, &lines.leaders}) {
      for (const Seg& s : *set) {
        const double across = in_text_frame(t.cell, {s[0], s[1]}).y;
        if (std::abs(across - in_text_frame(t.cell, {s[2], s[3]}).y) > 1) continue;
        const double off = distance(t.ink.box, s);
        if (stub && off >= best) continue;
        stub = &s;
        best = off;
      }
      if (stub) break;
    }
    if (!stub) continue;
    // Up across the text from its baseline: under the middle band it stands on the stub, within
    // it the level runs into the text; above it the text hangs under its stub.
    const double h = t.cell.h;
    const double across = in_text_frame(t.cell, {(*stub)[0], (*stub)[1]}).y;
    if (across < h - h / 8.0) continue;
    ADD_FAILURE() << t.where << " \"" << t.cell.text << "\" hangs under its stub from ("
                  << (*stub)[0] << ", " << (*stub)[1] << ") to (" << (*stub)[2] << ", "
                  << (*stub)[3] << "): it stands on the stub of the level below and reads as its";
  }
}
