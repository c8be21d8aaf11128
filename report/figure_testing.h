// Test helper: what a drawing step writes into a figure file.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "figure.h"
#include "tests/job_dir.h"

// The text (line ends "\n") that `draw` writes into a fresh figure drawn with `state`.
inline std::string drawn(const figure_state& state, const std::function<void(page_figure&)>& draw) {
  TempJobDir dir;
  page_figure fig;
  fig.create("T.PZK");
  fig.state = state;
  draw(fig);
  fig.close();
  return read_job_file("T.PZK");
}

// Upright drawing on the page as it stands: drawing and page coordinates agree.
inline figure_state upright_state() {
  return figure_state{};
}

// How often `part` stands in `text` (overlapping ones counted).
inline std::size_t count_of(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
