// Pile jobs: the test KUIHAN.CAL with a row of 2-4 steel pipe piles as an engineer lays them out
// (at least 2.5 diameters apart at the head and at the tips, battered up to 15°, 20-25 m long,
// some connected), one soil column under them all, the collapse line that column gives from the
// sea bottom up, placed from in front of the piles to far behind them, and the platform's loads.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "families.h"
#include "family_random.h"
#include "job_dir.h"
#include "test_kuihan_cal.h"

namespace {

double rounded(double v, double step) {
  return std::round(v / step) * step;
}

template <typename... Args>
std::string line(const char* form, Args... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, form, args...);
  return buf;
}

struct Layer {
  double top;  // level
  bool clay;
};

struct Pile {
  double x;       // from the outline's origin
  double length;  // along the axis
  double batter;  // degrees as input: + landward
  double lu;      // upper-section length, 0 for a pile of one section
};

struct Design {
  double head;      // pile-head level
  double diameter;  // mm
  double wall;      // mm
  std::vector<Pile> piles;
  double row_end;
  std::vector<Layer> layers;  // from the top, the last the bearing layer
  double bottom;              // of the bearing layer
  double sea_bottom;          // where the collapse line starts
  double offset;              // of the collapse line
  int method;                 // item 9's code
};

double tip_depth(const Pile& p) {
  return p.length * std::cos(p.batter * std::numbers::pi / 180.0);
}

double axis_x(const Pile& p, double depth) {
  return p.x + depth * std::tan(p.batter * std::numbers::pi / 180.0);
}

// Neighbours keep 2.5 diameters between their axes down to the shorter one's tip.
bool piles_apart(const std::vector<Pile>& piles, double d) {
  for (std::size_t i = 0; i + 1 < piles.size(); ++i) {
    const double deepest = std::min(tip_depth(piles[i]), tip_depth(piles[i + 1]));
    if (axis_x(piles[i + 1], deepest) - axis_x(piles[i], deepest) < 2.5 * d) return false;
  }
  return true;
}

void lay_out_piles(std::mt19937& rng, Design& job) {
  const double d = job.diameter / 1000.0;
  const int count = draw_int(rng, 2, 4);
  const double batters[] = {0.0, 0.0, 5.0, -5.0, 10.0, -10.0, 15.0, -15.0};
  do {
    job.piles.clear();
    double x = rounded(draw_real(rng, 1.0, 2.5), 0.05);
    for (int i = 0; i < count; ++i) {
      if (i > 0) x += rounded(draw_real(rng, std::max(2.0, 2.5 * d), 3.0), 0.05);
      job.piles.push_back(
          {x, rounded(draw_real(rng, 20.0, 25.0), 0.1), batters[draw_int(rng, 0, 7)], 0});
    }
  } while (!piles_apart(job.piles, d));
  job.row_end = rounded(job.piles.back().x + draw_real(rng, 1.0, 2.5), 0.05);
}

// Sand and clay from above the head down to the bearing layer, which every tip reaches by a metre
// or more; a connection lies a metre or more above it.
void lay_soil(std::mt19937& rng, Design& job) {
  double shallowest_tip = 1e9;
  for (const Pile& p : job.piles) shallowest_tip = std::min(shallowest_tip, tip_depth(p));
  const double bearing = rounded(job.head - draw_real(rng, 10.0, shallowest_tip - 1.0), 0.01);
  const int above = draw_int(rng, 1, 3);
  job.layers = {{3.0, false}};
  for (int i = 1; i < above; ++i) {
    const double previous = std::min(job.layers.back().top, job.head);
    job.layers.push_back(
        {rounded(draw_real(rng, bearing + 1.0, previous - 1.0), 0.01), draw_int(rng, 0, 1) == 1});
  }
  job.layers.push_back({bearing, false});
  job.bottom = rounded(bearing - draw_real(rng, 15.0, 20.0), 0.01);
  job.sea_bottom = rounded(draw_real(rng, std::max(bearing + 0.5, -15.0), -5.0), 0.01);
  for (Pile& p : job.piles) {
    const double connection_room =
        (job.head - bearing) / std::cos(p.batter * std::numbers::pi / 180.0) - 1.0;
    if (job.method != 1 && draw_int(rng, 0, 2) == 0 && connection_room > 6.0)
      p.lu = rounded(draw_real(rng, 6.0, std::min(connection_room, p.length - 4.0)), 0.1);
  }
}

std::string soil_column(const Design& job, std::mt19937& rng, std::vector<std::string>& lines) {
  lines.clear();
  for (std::size_t i = 0; i < job.layers.size(); ++i) {
    const Layer& l = job.layers[i];
    const bool bearing = i + 1 == job.layers.size();
    if (l.clay) {
      lines.push_back(line("%d %.2f %.1f %.1f 2 6 0.0 0.0 0", static_cast<int>(i) + 1, l.top,
                           rounded(draw_real(rng, 20.0, 60.0), 0.1),
                           rounded(draw_real(rng, 0.0, 3.0), 0.1)));
    } else {
      lines.push_back(line("%d %.2f 0.0 0.0 %d 3 %.1f 0.0 0", static_cast<int>(i) + 1, l.top,
                           bearing ? 3 : 1,
                           bearing ? 50.0 : rounded(draw_real(rng, 5.0, 25.0), 1.0)));
    }
  }
  return line("%.2f", job.bottom);
}

// The collapse line of one case as hikae_calc writes it: from the sea bottom up through every
// layer boundary to the pile head, each stretch at its layer's angle.
std::string collapse_line(const Design& job, const std::vector<double>& angles) {
  std::vector<double> tops;  // depths of the boundaries above the sea bottom, from below
  for (auto l = job.layers.rbegin(); l != job.layers.rend(); ++l) {
    if (l->top > job.sea_bottom + 0.005 && l->top < job.head - 0.005)
      tops.push_back(job.head - l->top);
  }
  tops.push_back(0.0);
  double z = job.head - job.sea_bottom;
  double x = 0.0;
  std::string text = line("%f %f\n", z, 0.0);
  for (std::size_t i = 0; i < tops.size(); ++i) {
    const double a = angles[i % angles.size()];
    x += (z - tops[i]) / std::tan(a * std::numbers::pi / 180.0);
    text += line("%f %f\n%f %f %f %f %f\n", tops[i], x, tops[i], z, a, a, a);
    z = tops[i];
  }
  return text;
}

void write_kuihan_job(std::mt19937& rng) {
  Design job;
  job.head = rounded(draw_real(rng, 0.0, 1.5), 0.05);
  const double diameters[] = {600.0, 700.0, 800.0, 800.0, 800.0, 900.0, 1000.0, 1100.0, 1200.0};
  job.diameter = diameters[draw_int(rng, 0, 8)];
  job.wall = std::max(9.0, std::round(job.diameter / 70.0));
  job.method = draw_int(rng, 0, 3) == 0 ? draw_int(rng, 1, 2) : 0;
  lay_out_piles(rng, job);
  lay_soil(rng, job);

  TestKuihanCal cal = small_kuihan_cal();
  cal.at("2.2") = line("%.2f %.2f", job.row_end, job.head);
  cal.at("2.3") = line("%.2f 3.00", job.row_end);
  cal.at("2.1") = line("0.00 %.2f", job.head);
  // The collapse line from 6 m in front of the first pile to 20 m behind the last.
  std::vector<double> normal, seismic;
  for (int i = 0; i < 4; ++i) {
    normal.push_back(rounded(draw_real(rng, 50.0, 62.0), 0.01));
    seismic.push_back(normal.back() - rounded(draw_real(rng, 3.0, 10.0), 0.01));
  }
  const std::string toss = collapse_line(job, normal);
  const double reach = (job.head - job.sea_bottom) / std::tan(50.0 * std::numbers::pi / 180.0);
  job.offset =
      rounded(draw_real(rng, job.piles.front().x - 6.0 - reach, job.piles.back().x + 20.0), 0.01);
  const double water = rounded(job.head - draw_real(rng, 0.0, 1.5), 0.01);
  double cohesion_from = job.head;
  for (auto l = job.layers.rbegin(); l != job.layers.rend(); ++l)
    if (l->clay) cohesion_from = l->top;
  cal.at("7") = line("0.0 0.0 %.2f %.2f %.2f %.2f %.2f", job.head, job.row_end, job.offset, water,
                     cohesion_from);
  cal.at("8") =
      line("2 0 1 %.2f 50 %d 24.0", rounded(draw_real(rng, 0.0, 0.03), 0.01), draw_int(rng, 1, 3));
  cal.at("9") = line("%d 0 1 %d 0.0 0.0 1 100.0 1", job.method, draw_int(rng, 1, 2));
  cal.at("10") = line("1 %d", static_cast<int>(job.piles.size()));

  std::vector<std::string> column;
  const std::string bottom = soil_column(job, rng, column);
  for (int i = 1; i <= 2; ++i) {
    const std::string p = "11." + std::to_string(i);
    for (int k = 1; k <= 3; ++k) cal.erase(p + "." + std::to_string(k));
    cal.erase(p + "b");
    cal.erase("13." + std::to_string(i));
    cal.erase("15." + std::to_string(i));
    if (i == 2) cal.erase(p);
  }
  std::string after_soil = "11.1";
  std::string after_pile = "12";
  std::string after_tip = "14";
  double previous_x = 0.0;
  for (std::size_t i = 0; i < job.piles.size(); ++i) {
    const Pile& pile = job.piles[i];
    const std::string n = std::to_string(i + 1);
    if (i > 0) {
      cal.insert_after(after_soil, "11." + n, std::to_string(column.size()));
      after_soil = "11." + n;
    } else {
      cal.at("11.1") = std::to_string(column.size());
    }
    for (std::size_t k = 0; k < column.size(); ++k) {
      const std::string key = "11." + n + "." + std::to_string(k + 1);
      cal.insert_after(after_soil, key, column[k]);
      after_soil = key;
    }
    cal.insert_after(after_soil, "11." + n + "b", bottom);
    after_soil = "11." + n + "b";
    const double t2 = pile.lu > 0.0 ? job.wall - 3.0 : job.wall;
    cal.insert_after(after_pile, "13." + n,
                     line("%.2f %.1f %.1f %.1f %.1f 1 1 %.1f %.1f %.2f 0.50 0.005 0.50 0.005 1 0",
                          pile.x - previous_x, pile.length, job.diameter, job.wall, t2, pile.batter,
                          pile.lu, job.diameter / 1000.0));
    after_pile = "13." + n;
    previous_x = pile.x;
    cal.insert_after(after_tip, "15." + n, "50.0 50.0");
    after_tip = "15." + n;
  }
  write_pile_job(cal);

  // The platform's loads, the seismic case with the larger horizontal force.
  const double v =
      rounded(static_cast<double>(job.piles.size()) * draw_real(rng, 400.0, 900.0), 0.001);
  const double h = rounded(v * draw_real(rng, 0.05, 0.15), 0.001);
  const double hs = rounded(h + v * draw_real(rng, 0.1, 0.2), 0.001);
  const double mr = rounded(v * job.row_end * draw_real(rng, 0.4, 0.6), 0.001);
  std::string kajyuu = "$\n2\n$\n0  0\n1  0\n$\n2\n$\n";
  kajyuu += line("0  %f  %f  %f  %f\n", v, h, mr, h * draw_real(rng, 1.0, 3.0));
  kajyuu += line("1  %f  %f  %f  %f\n", v, hs, mr, hs * draw_real(rng, 1.0, 3.0));
  write_job_file("KAJYUU.DAT", kajyuu);
  write_job_file("JYO_TOSS.DAT", toss);
  write_job_file("JIS_TOSS.DAT", collapse_line(job, seismic));
  write_job_file("PRT_NO.DAT", "7\n");
}

}  // namespace

Family kuihan_family() {
  return {.name = "kuihan",
          .write_job = write_kuihan_job,
          .programs = {"kuihan_calc", "kuihan_report"},
          .accepted_stops = {},
          .sample = 60,
          // A moment maximum's label where the other curve wraps round it and leaves no room as
          // wide as the text, within reach of a leader that crosses nothing, nearer its own
          // maximum than the other's (3, 4, 8, 10, 11, 22, 25-31, 39-42, 52, 54, 56, 57, 59); an
          // upright pile length whose column the connection level's line runs under (11), and one
          // whose column stands nearer the pile to the left (27).
          .open_jobs = {3,  4,  8,  10, 11, 22, 25, 26, 27, 28, 29,
                        30, 31, 39, 40, 41, 42, 52, 54, 56, 57, 59}};
}
