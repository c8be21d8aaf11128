#include "corroded_section.h"

#include <cmath>

#include "family_random.h"
#include "formats/sheet_pile_sections.h"
#include "job_dir.h"

CorrodedPile draw_corroded_section(std::mt19937& rng) {
  for (const char* table : {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "YAITA.FDM"})
    write_bytes(table, read_bytes(source_dir() + "/examples/harbour/" + table));
  static const int kIds[] = {101, 102, 103, 201, 202, 203, 301, 302, 303, 304, 401, 402};
  CorrodedPile c;
  c.id = kIds[draw_int(rng, 0, 11)];
  SectionRows rows{};
  load_sheet_pile_rows(rows, {c.id});
  const ChosenSection& s = rows.rows[0];
  c.name = s.name;
  c.i_before = s.I;
  c.z_before = s.Z;
  c.years = std::array<int, 3>{30, 50, 75}[static_cast<std::size_t>(draw_int(rng, 0, 2))];
  // Up to 9 mm: the chart's thickness axis ends at 10.
  c.rate = drawn(rng, 0.02, std::min(0.2, 9.0 / c.years), 3);
  c.thickness = c.rate * c.years;
  for (std::size_t a = 0; a < 5; ++a)
    c.slopes[a] = std::round(s.Z * (0.02 + 0.01 * static_cast<double>(a)) * 10.0) / 10.0;
  const int line = draw_int(rng, 0, 4);
  c.alpha = 0.25 * line;
  c.z_after = std::round(s.Z - c.slopes[static_cast<std::size_t>(line)] * c.thickness);
  c.i_after = std::round(s.I * c.z_after / s.Z);
  return c;
}
