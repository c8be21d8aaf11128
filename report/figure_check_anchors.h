// What a figure's anchors (the sidecar a program writes where QW_FIGURE_ANCHORS names a folder)
// let the checker see: each anchored text stays with what it labels, its leaders cross and run
// alongside nothing, its underline lies under it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figure_check.h"
#include "figure_check_texts.h"

// A line, rectangle side or arrow of the figure, with the command that drew it.
struct Stroke {
  Seg s;
  std::string where;
};

// What the anchors record of the figure's texts: what each labels, and the lines of each label.
struct Anchor {
  std::string kind;
  std::vector<Pt> at;
  bool operator==(const Anchor&) const = default;
};

// An underline or a line of a leader, named by its label's first text.
struct LabelLine {
  std::size_t text;
  bool underline;
  Seg s;
};

struct Recorded {
  std::vector<std::optional<Anchor>> texts;
  std::vector<LabelLine> lines;
};

// Checks figure `name` (its texts, one per K command in file order, and its strokes) against its
// anchors `recorded`, with test expectations that name file, text and what it strays to or
// crosses.
void check_anchors(const std::string& name, const std::string& recorded,
                   const std::vector<PrintedText>& texts, const std::vector<Stroke>& strokes,
                   FigureCounts& counts);
