#include "fre_nei.h"

#include <optional>

#include "report/figure.h"

namespace {

// One record of the sketch: L (line: `a` type, `b` pen), K (text, cell 60, pen 2) or
// Y (arrow, head 30 × 20, `a` heads). What a text labels, by `what`: 'L' the level y = y2, 'S' the
// span from (x2, y2) to (a, b), 'P' the point (x2, y2), '-' nothing but its place.
struct SketchRecord {
  char kind;
  int x1, y1, x2, y2;
  int a, b;
  const char* text;
  char what = '-';
};

// The pile from the platform bottom (y 300) to its toe (y 2200) on x 2000; the pressure figures
// from y 1200; the balance at y 1600; the lever arms Ｌ from the platform bottom to each
// resultant Ｓ.
constexpr SketchRecord kSketch[] = {
    {'L', 2000, 300, 2000, 2200, 0, 3, ""},
    {'L', 2000, 300, 2600, 300, 0, 3, ""},
    {'K', 2000, 300, 0, 300, 0, 0, "棚底面位置", 'L'},
    {'L', 1500, 1200, 2700, 1200, 0, 3, ""},
    {'K', 1690, 1170, 1500, 1200, 2000, 1200, "Ｐp1", 'S'},
    {'K', 2290, 1170, 2000, 1200, 2700, 1200, "Ｐa1", 'S'},
    {'L', 2700, 1200, 3000, 2200, 0, 3, ""},
    {'L', 3000, 2200, 700, 2200, 0, 3, ""},
    {'K', 1290, 2170, 700, 2200, 2000, 2200, "Ｐp2", 'S'},
    {'K', 2440, 2170, 2000, 2200, 3000, 2200, "Ｐa2", 'S'},
    {'L', 700, 2200, 1500, 1200, 0, 3, ""},
    {'L', 700, 1600, 3150, 1600, 3, 3, ""},
    {'K', 700, 1570, 0, 1600, 0, 0, "つり合い位置", 'L'},
    {'K', 700, 1660, 0, 0, 0, 0, "Mp = F・Ma"},
    {'L', 1500, 1200, 2000, 1600, 2, 3, ""},
    {'L', 2700, 1200, 2000, 1600, 2, 3, ""},
    {'L', 2750, 1200, 3450, 1200, 0, 2, ""},
    {'L', 3050, 2200, 3450, 2200, 0, 2, ""},
    {'Y', 3100, 1200, 3100, 1600, 2, 0, ""},
    {'K', 3100, 1430, 3100, 1200, 3100, 1600, "Ｘ", 'S'},
    {'Y', 3400, 1200, 3400, 2200, 2, 0, ""},
    {'K', 3400, 1730, 3400, 1200, 3400, 2200, "ｈ", 'S'},
    {'L', 1400, 300, 1950, 300, 0, 2, ""},
    {'Y', 1450, 300, 1450, 1450, 2, 0, ""},
    {'K', 1450, 905, 1450, 300, 1450, 1450, "Ｌp2", 'S'},
    {'Y', 1350, 1450, 1550, 1450, 1, 0, ""},
    {'K', 1390, 1510, 1450, 1450, 0, 0, "Ｓp2", 'P'},
    {'Y', 1850, 300, 1850, 1350, 2, 0, ""},
    {'K', 1850, 855, 1850, 300, 1850, 1350, "Ｌp1", 'S'},
    {'Y', 1750, 1350, 1950, 1350, 1, 0, ""},
    {'K', 1790, 1410, 1850, 1350, 0, 0, "Ｓp1", 'P'},
    {'Y', 2250, 300, 2250, 1350, 2, 0, ""},
    {'K', 2250, 855, 2250, 300, 2250, 1350, "Ｌa1", 'S'},
    {'Y', 2350, 1350, 2150, 1350, 1, 0, ""},
    {'K', 2190, 1410, 2250, 1350, 0, 0, "Ｓa1", 'P'},
    {'Y', 2550, 300, 2550, 1450, 2, 0, ""},
    {'K', 2550, 905, 2550, 300, 2550, 1450, "Ｌa2", 'S'},
    {'Y', 2650, 1450, 2450, 1450, 1, 0, ""},
    {'K', 2490, 1510, 2550, 1450, 0, 0, "Ｓa2", 'P'},
};

// What a text of the sketch labels.
std::optional<fig_anchor> labelled(const SketchRecord& r) {
  const fig_point p{static_cast<double>(r.x2), static_cast<double>(r.y2)};
  switch (r.what) {
    case 'L':
      return anchor_level(p, {p.x + 1000.0, p.y});
    case 'S':
      return anchor_span(p, {static_cast<double>(r.a), static_cast<double>(r.b)});
    case 'P':
      return anchor_point(p);
    default:
      return std::nullopt;
  }
}

}  // namespace

void draw_fre_nei() {
  page_figure fig;
  fig.create("FRE_NEI.PZK");
  fig.write("FRE_NEI.PZK  説明図\n");
  fig.size_line(23, Operand::bare);
  for (const SketchRecord& r : kSketch) {
    switch (r.kind) {
      case 'L':
        fig.line(r.x1, r.y1, r.x2, r.y2, r.a, r.b);
        break;
      case 'K':
        if (const auto what = labelled(r)) fig.mark(*what);
        fig.text(r.x1, r.y1, 60, 60, 0, 2, r.text);
        break;
      default:
        fig.arrow(r.x1, r.y1, r.x2, r.y2, 30, 20, r.a);
        break;
    }
  }
  fig.close();
}
