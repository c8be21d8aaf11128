/*
 * Draws the earth-pressure and residual-water diagram of one case into a .PZK figure and enters
 * that figure on the page. The steps depend on each other in order: the frame is set up, the rows
 * give a scale and the centres, these give the corner points, and outlines and labels are drawn
 * from the points. Passive pressures are negated, so they fall on the other side of the wall from
 * active ones. Labels are placed against collected lines, levels and boxes that they have to keep
 * clear of.
 */
#include "diagram.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "common/frame.h"
#include "common/readers.h"
#include "diagram_water_levels.h"
#include "pages.h"
#include "report/page_data.h"

namespace {

// The drawing area: x from 100, intensities over 3540 units with 630 before the earth-pressure
// diagram and 660 between it and the water diagram; levels over y 600 to 3500.
constexpr double kAreaX = 100.0;
constexpr double kWidthP = 3540.0;
constexpr double kHeightZ = 2900.0;
constexpr double kEarthGap = 630.0;
constexpr double kWaterGap = 660.0;

// The seeds lie far outside ordinary values, so the first take replaces both. Without `any`, a
// figure with no rows would show a span of 1999999.8 and pass for a real one.
struct extremes {
  double max = -999999.9;
  double min = 999999.9;
  bool any = false;
  void take(double v) {
    max = std::max(max, v);
    min = std::min(min, v);
    any = true;
  }
};

}  // namespace

// The lower of the two sides' last bottoms; none when both sides are empty.
static std::optional<double> lowest_bottom(const EarthPressureSide& active,
                                           const EarthPressureSide& passive) {
  std::optional<double> bottom;
  for (const EarthPressureSide* side : {&active, &passive}) {
    if (side->rows.empty()) continue;
    const double b = row_bottom(side->rows.back());
    // Levels fall downwards, so the lower bottom is the smaller number: of -8.0 and -10.0 it is
    // -10.0.
    bottom = bottom ? std::min(*bottom, b) : b;
  }
  return bottom;
}

// The quarter turn makes the drawing's x run along the frame's y. Code below therefore takes
// frame_y1, 5900, as the far end in x and caption_x as the y of the title line.
void doatu_z_init(figure_state& state) {
  state = figure_state{};
  state.frame_x1 = 0;
  state.frame_y1 = 5900;
  state.frame_x2 = 3900;
  state.frame_y2 = 0;
  state.caption_x = 300;
  set_rotation(state, 90.0);
  state.page_x0 = 0.0;
  state.page_y0 = 5900.0;
  state.text_w = 60;
  state.text_h = 60;
}

void doatu_z_scale(const DoatsuSikHeader& header, const EarthPressureSide& active,
                   const EarthPressureSide& passive, figure_scale& scale,
                   doatu_z_centres& centres) {
  const double top = header.slab_bottom_level;
  const std::optional<double> bottom = lowest_bottom(active, passive);

  extremes total;
  extremes earth;
  const drawn_rows p = rows_drawn(passive);
  for (int j = p.first; j < p.end; ++j) {
    for (int e = 0; e < 2; ++e) {
      // `total` covers both diagrams and sets the scale; `earth` leaves the water out, because the
      // earth diagram is centred on the middle of its own values.
      total.take(-row_p(passive.rows[j], e));
      earth.take(-row_p(passive.rows[j], e));
    }
  }
  const drawn_rows a = rows_drawn(active);
  for (int j = a.first; j < a.end; ++j) {
    for (int e = 0; e < 2; ++e) {
      total.take(row_p(active.rows[j], e) + row_pw(active.rows[j], e));
      earth.take(row_p(active.rows[j], e));
    }
  }

  const double span_p = std::fabs(total.max - total.min);
  if (!total.any || span_p < 0.0001) {
    fatal_input("(ERROR)-スケールの計算中にＸ方向の座標値が 0.0 になりました.", {"DOATSU.SIK"});
  }
  // A missing bottom counts as a zero span, so the stop below also covers the later use of
  // *bottom.
  const double span_z = bottom ? std::fabs(top - *bottom) : 0.0;
  if (span_z < 0.0001) {
    fatal_input("(ERROR)-スケールの計算中にＹ方向の座標値が 0.0 になりました.", {"DOATSU.SIK"});
  }
  scale.scale_p = kWidthP / span_p;
  scale.scale_z = kHeightZ / span_z;

  const double pw = header.pw0;
  // Shares the width between the two diagrams. With values from -100 to 60 and pw0 = 10, the span
  // is 160 and the scale 3540 / 160 = 22.125. Earth gets 150 × 22.125 = 3318.75 and water 221.25,
  // together 3540 again. earth_x is then 100 + 630 + 1659.375 = 2389.375.
  const double u = (span_p - pw) * scale.scale_p;
  const double w = pw * scale.scale_p;
  centres.earth_value = (earth.max + earth.min) / 2.0;
  centres.earth_x = kAreaX + kEarthGap + u / 2.0;
  centres.water_value = pw / 2.0;
  centres.water_x = kAreaX + kEarthGap + u + kWaterGap + w / 2.0;
  centres.level = (top + *bottom) / 2.0;
}

void doatu_z_coords(const DoatsuSikHeader& header, const EarthPressureSide& active,
                    const EarthPressureSide& passive, const figure_scale& scale,
                    const doatu_z_centres& centres, figure_coords& coords) {
  // Both lambdas pass the same scale and centres, so a level lines up across the two diagrams;
  // they differ in the middle value and the x it is drawn at.
  auto earth = [&](double p, double z) {
    return doatu_z_point(scale, centres, centres.earth_value, centres.earth_x, p, z);
  };
  auto water = [&](double p, double z) {
    return doatu_z_point(scale, centres, centres.water_value, centres.water_x, p, z);
  };
  const double bottom = lowest_bottom(active, passive).value_or(header.slab_bottom_level);

  const fig_ipoint wall_top = earth(0.0, header.slab_bottom_level);
  const fig_ipoint wall_bottom = earth(0.0, bottom);
  coords.axis_x = {wall_top.x, wall_bottom.x};
  coords.axis_y = {wall_top.y, wall_bottom.y};

  const drawn_rows a = rows_drawn(active);
  // Called before the loop, which writes to coords at j without a check of its own.
  require_figure_rows(a.end, "DOATSU.SIK");
  for (int j = a.first; j < a.end; ++j) {
    const EarthPressureRow& row = active.rows[j];
    // Where a row's pressure turns positive partway down, the outline starts on the wall at that
    // level, not at the row's top.
    const fig_ipoint t = row_turns_positive(row) ? earth(0.0, row_positive_from(row))
                                                 : earth(row_p(row, 0), row_top(row));
    const fig_ipoint b = earth(row_p(row, 1), row_bottom(row));
    coords.active_x[j] = {t.x, b.x};
    coords.active_y[j] = {t.y, b.y};
  }
  const drawn_rows p = rows_drawn(passive);
  require_figure_rows(p.end, "DOATSU.SIK");
  for (int j = p.first; j < p.end; ++j) {
    const EarthPressureRow& row = passive.rows[j];
    const fig_ipoint t = earth(-row_p(row, 0), row_top(row));
    const fig_ipoint b = earth(-row_p(row, 1), row_bottom(row));
    coords.passive_x[j] = {t.x, b.x};
    coords.passive_y[j] = {t.y, b.y};
  }

  // A, B: the top of the water diagram; C, D: the front water level; E, F: the bottom.
  const double pw = header.pw0;
  fig_ipoint pts[6];
  // Water standing above the slab bottom is cut off at the first drawn row's top, so A and B lie
  // apart by that row's water pressure. Otherwise both fall on one point of the zero line at the
  // residual level.
  if (header.residual_water_level > header.slab_bottom_level && a.first < a.end) {
    const EarthPressureRow& row = active.rows[a.first];
    pts[0] = water(0.0, row_top(row));
    pts[1] = water(row_pw(row, 0), row_top(row));
  } else {
    pts[0] = pts[1] = water(0.0, header.residual_water_level);
  }
  // Even entries lie on the zero line, odd ones at the pressure. From the front water level down
  // the pressure stays at pw0, so D and F share an x.
  pts[2] = water(0.0, header.front_water_level);
  pts[3] = water(pw, header.front_water_level);
  pts[4] = water(0.0, bottom);
  pts[5] = water(pw, bottom);
  for (int i = 0; i < 6; ++i) {
    coords.water_x[i] = pts[i].x;
    coords.water_y[i] = pts[i].y;
  }
}

int draw_doatu_z(TextWriter& page, int case_index, const DoatsuSikHeader& header,
                 const EarthPressureSide& active, const EarthPressureSide& passive) {
  figure_scale scale;
  doatu_z_centres centres;
  figure_coords coords;
  page_figure fig;
  doatu_z_init(fig.state);
  doatu_z_scale(header, active, passive, scale, centres);
  doatu_z_coords(header, active, passive, scale, centres, coords);

  const std::string name = format("DOATU_Z%1d.PZK", case_index);
  fig.create(name);
  fig.write(
      format("%s  土圧・残留水圧図[%s]\n", name.c_str(), case_index == 0 ? "常  時" : "地震時"));
  fig.size_line(65, Operand::bare);
  fig_title_box(
      fig, case_index == 0 ? "（土圧・残留水圧図）［常　時］" : "（土圧・残留水圧図）［地震時］",
      1);
  fig_line_world(fig, coords.axis_x, coords.axis_y);

  const drawn_rows a = rows_drawn(active);
  const drawn_rows p = rows_drawn(passive);
  fig_active_outline(fig, a.first, a.end, coords, 1);
  fig_passive_outline(fig, p.first, p.end, coords, 1);
  // Takes every row of the side, drawn or not, so that the indexes from first to end also fit this
  // list.
  auto intensities = [](const EarthPressureSide& side) {
    std::vector<std::array<double, 2>> values;
    for (const EarthPressureRow& row : side.rows) values.push_back({row_p(row, 0), row_p(row, 1)});
    return values;
  };

  int first_entry = 0;
  // Has to come before the offset below, which uses first_entry to skip the leading entries.
  const std::vector<level_span> entries = active_level_list(active, first_entry);
  std::vector<level_span> passive_levels;
  for (int j = p.first; j < p.end; ++j) {
    passive_levels.push_back({row_top(passive.rows[j]), row_bottom(passive.rows[j])});
  }
  const std::vector<level_label> levels =
      level_column(fig.state,
                   diagram_levels({entries.begin() + first_entry, entries.end()}, passive_levels,
                                  header.front_water_level),
                   scale, centres);
  const bool water = header.pw0 > 0.0;
  const std::vector<level_label> pw =
      water ? water_labels(header, active, coords, fig.state.text_h, 0)
            : std::vector<level_label>{};
  // Every label stands at its level, clear of the outlines and of the levels around it.
  level_label_room room;
  // The wall, and the line under the title along the figure's top: a label lifted far keeps
  // below it.
  room.lines.push_back({1.0 * coords.axis_x[0], 1.0 * coords.axis_y[0], 1.0 * coords.axis_x[1],
                        1.0 * coords.axis_y[1]});
  const double title = fig.state.caption_x;
  room.lines.push_back({0.0, title, 1.0 * fig.state.frame_y1, title});
  add_outline_lines(room, a.first, a.end, coords.axis_x[0], coords.active_x, coords.active_y,
                    false);
  add_outline_lines(room, p.first, p.end, coords.axis_x[0], coords.passive_x, coords.passive_y,
                    false);
  for (const std::vector<level_label>* list : {&levels, &pw}) {
    for (const level_label& l : *list) room.levels.push_back(l.anchor.y);
  }
  add_leader_stretches(room, levels, fig.state.text_h);
  // Limit in x for the active values: the first level's anchor, or the frame's end when there are
  // no levels. A water diagram replaces it with a nearer one.
  double values_end = levels.empty() ? fig.state.frame_y1 : levels.front().anchor.x;
  if (water) {
    for (const auto& [i, k] : water_lines(header)) {
      room.lines.push_back({1.0 * coords.water_x[i], 1.0 * coords.water_y[i],
                            1.0 * coords.water_x[k], 1.0 * coords.water_y[k]});
    }
    // The active values end half a character before the water diagram.
    values_end =
        *std::min_element(coords.water_x.begin(), coords.water_x.end()) - fig.state.text_h / 2.0;
  }
  const double column = fig.state.frame_y1 - 460.0;
  // The water values reach the column of levels, whose ticks start there: they keep off the ticks
  // and underlines the levels take.
  level_label_room beside = room;
  if (water) {
    // The places the levels will take go into `beside` and not into `room`: the levels are drawn
    // against `room` at the end and must not avoid their own lines.
    const auto taken = level_label_series_lines(fig, room, levels, column, fig.state.frame_y1);
    beside.lines.insert(beside.lines.end(), taken.begin(), taken.end());
  }
  std::vector<level_label> toward_column = pw;
  std::vector<level_label> toward_values;
  level_label_room values_room = room;
  if (water &&
      !level_label_series_clear(fig, beside, pw, coords.water_x[0], column + fig.state.text_h)) {
    // The levels' ticks crowd the room towards the column: the values above F stand towards the
    // active values, which keep off them.
    toward_values = water_labels(header, active, coords, fig.state.text_h, 1);
    // Splits the series so that each label is drawn once: toward_values keeps all but the last,
    // toward_column just the last. This needs a non-empty list in the same order for both
    // directions.
    toward_values.pop_back();
    toward_column.erase(toward_column.begin(), toward_column.end() - 1);
    const auto lines =
        level_label_series_lines(fig, beside, toward_values, coords.axis_x[0], values_end);
    const auto boxes =
        level_label_series_boxes(fig, beside, toward_values, coords.axis_x[0], values_end);
    // Their texts and lines keep far enough off that each text stays nearer its own underline.
    const double off = fig.state.text_h / 2.0;
    for (const auto& l : lines) {
      values_room.lines.push_back(l);
      // A flat line, such as an underline, also counts as a level to keep off.
      if (l[1] == l[3]) values_room.levels.push_back(l[1]);
    }
    // A text height of 60 gives a margin of 30: a box from 1000 to 1060 in y becomes 970 to 1090.
    for (const page_box& b : boxes)
      values_room.boxes.push_back({b.x_lo, b.y_lo - off, b.x_hi, b.y_hi + off});
  }
  fig_active_labels(fig, a.first, a.end, intensities(active), coords, 1, values_room, values_end);
  fig_passive_labels(fig, p.first, p.end, intensities(passive), coords, 1, room, 0.0);
  if (water) {
    fig_water_outline(fig, header, coords);
    fig_level_label_series(fig, beside, toward_column, coords.water_x[0],
                           column + fig.state.text_h);
    // Uses the same room, labels and limits as the measuring calls above, so the texts land where
    // the active labels left space. The list is empty when no label was moved.
    fig_level_label_series(fig, beside, toward_values, coords.axis_x[0], values_end);
  }
  // These arguments match the ones used to reserve the ticks for the water values; changing one
  // call without the other would let them overlap.
  fig_level_label_series(fig, room, levels, column, fig.state.frame_y1);
  fig.close();
  figure_line(page, kNewPage, name);
  return 0;
}
