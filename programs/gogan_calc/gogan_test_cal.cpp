/*
 * Builds GOGAN.CAL job texts for tests and reads them back as the program's input. A fixture
 * function fills a TestGoganCal with ready-made lines, a test may change single lines or counts,
 * and text() joins them in a fixed section order. load_gogan_cal then writes that text to disk and
 * parses it, while shoelace gives areas and centroids to check results against. The fixtures build
 * on one another, so a change to the relieving platform reaches the other two as well.
 */
#include "gogan_test_cal.h"

#include <cmath>

#include "common/textfile.h"
#include "tests/job_dir.h"

TestGoganCal relieving_platform_gogan_cal() {
  TestGoganCal cal;
  cal.header = {"0",
                "2 0 2 1 0 1 0 0",
                "2.50",
                "10.1 2.00 0.00 0.67",
                "0.0 0.50 3.00 -7.50 -4.00",
                "1.50 10.0 5.0",
                "0.0 0.0 0.0 0.15",
                "2 0.00 0 0 0 0 1 45.0 45.0",
                "1 0 0"};
  cal.forces[0] = {{"牽引力", "0.0 0.50 10.0 3.00 1"}};
  cal.forces[1] = {{"牽引力", "0.0 0.50 5.0 3.00 1"}};
  // Points are numbered from 1 by their place here: the coping's vertices "4 1 2 3" run from 0.00
  // 1.50 up to 0.00 3.00, then to 1.50 3.00 and 1.50 1.50.
  cal.points = {"0.00 3.00", "1.50 3.00", "1.50 1.50", "0.00 1.50",
                "6.00 3.00", "6.00 1.50", "6.00 0.50", "0.00 0.50"};
  cal.blocks = {{"胸壁 24.0 13.9 24.0 0.75 2.25 4", "4 1 2 3"},
                {"棚版 24.0 13.9 24.0 3.00 1.00 4", "8 4 6 7"},
                {"裏埋土 18.0 9.9 20.0 3.75 2.25 4", "3 2 5 6"}};
  cal.check_points = {{"4 1", "胸壁", "2", "2 3", "0.5"}, {"8 0", "", "3", "5 6 7", "0.6"}};
  cal.layers = {"3.00 20.0 18.0 10.0 1 30.0 0.0 0.00", "-4.00 16.0 16.0 6.0 2 0.0 30.0 2.00",
                "-12.00 20.0 19.0 10.0 1 35.0 0.0 0.00"};
  cal.bottom = "-25.00";
  return cal;
}

TestGoganCal whole_platform_only_gogan_cal() {
  TestGoganCal cal = relieving_platform_gogan_cal();
  // The whole platform stands last in the list, so dropping the first entry leaves it alone.
  cal.check_points.erase(cal.check_points.begin());
  return cal;
}

TestGoganCal one_block_on_sand(double offset, const std::string& layer_below) {
  // Each level set below passes through lv, so an offset shifts them together: with offset 10,
  // lv(-1.0) gives 9.000.
  const auto lv = [offset](double level) { return format("%.3f", level + offset); };
  TestGoganCal t = whole_platform_only_gogan_cal();
  t.header[3] = "10.0 " + lv(2.0) + " " + lv(-1.0) + " " + lv(0.0);
  t.header[4] = "0.0 " + lv(0.0) + " " + lv(3.0) + " " + lv(-10.0) + " " + lv(0.0);
  t.header[5] = "0.0 0.0 0.0";
  t.forces = {};
  t.points = {"0.0 " + lv(0.0), "0.0 " + lv(3.0), "10.0 " + lv(3.0), "10.0 " + lv(0.0)};
  t.blocks = {{"A 24.0 14.0 24.0 5.0 1.5 4", "1 2 3 4"}};
  t.check_points = {{"1 0", "", "2", "3 4", "0.6"}};
  t.layers = {lv(3.0) + " 20.0 18.0 10.0 1 30.0 0.0 0.00"};
  if (!layer_below.empty()) t.layers.push_back(lv(0.0) + " " + layer_below);
  t.bottom = lv(-20.0);
  return t;
}

namespace {

class Writer {
 public:
  explicit Writer(bool labels_everywhere) : labels_(labels_everywhere) {}
  void label(const std::string& text) { out_ += "$ " + text + "\n"; }
  void line(const std::string& text) {
    out_ += text + "\n";
    if (labels_) out_ += "$ --\n";
  }
  // An entry in counts replaces the size but leaves the lines as they are, so a test can write a
  // count that disagrees with its list.
  void count(const TestGoganCal& cal, const std::string& section, std::size_t size) {
    label(section);
    const auto given = cal.counts.find(section);
    line(given != cal.counts.end() ? given->second : std::to_string(size));
  }
  const std::string& text() const { return out_; }

 private:
  bool labels_;
  std::string out_;
};

}  // namespace

std::string TestGoganCal::text() const {
  Writer w(labels_everywhere);
  for (std::size_t k = 0; k < header.size(); ++k) {
    w.label("header " + std::to_string(k + 1));
    w.line(header[k]);
  }
  for (int c = 0; c < 2; ++c) {
    w.count(*this, "forces" + std::to_string(c), forces[c].size());
    for (const TestGoganForce& f : forces[c]) {
      w.line(f.name_line);
      w.line(f.values);
    }
  }
  w.count(*this, "points", points.size());
  for (const std::string& p : points) w.line(p);
  w.count(*this, "blocks", blocks.size());
  for (const TestGoganBlock& b : blocks) {
    w.line(b.line);
    w.line(b.vertices);
  }
  w.count(*this, "check_points", check_points.size());
  for (const TestGoganCheckPoint& cp : check_points) {
    w.line(cp.line);
    // The whole platform names no related blocks ("8 0"), so its names line is left out, not
    // written as a blank one.
    if (!cp.names.empty()) w.line(cp.names);
    w.line(cp.face_count);
    w.line(cp.face);
    w.line(cp.mu);
  }
  w.count(*this, "layers", layers.size());
  for (const std::string& l : layers) w.line(l);
  w.label("bottom");
  w.line(bottom);
  return w.text();
}

void write_yit_han_dat(double normal, double seismic) {
  write_job_file("YIT_HAN.DAT", format("%f\n%f\n", normal, seismic));
}

void shoelace(const std::vector<ZhyPoint>& corners, double& area, double& cx, double& cy) {
  double a2 = 0.0, sx = 0.0, sy = 0.0;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const ZhyPoint& p = corners[k];
    const ZhyPoint& q = corners[(k + 1) % corners.size()];
    const double cross = p.x * q.level - q.x * p.level;
    // a2 becomes twice the signed area. Its sign follows the direction of the corners, but sx and
    // sy turn with it, so the centroid is the same either way. Corners (0,0), (2,0), (2,1), (0,1)
    // give a2 = 4 and sx = 12, hence area 2 and cx 12 / 12 = 1.
    a2 += cross;
    sx += (p.x + q.x) * cross;
    sy += (p.level + q.level) * cross;
  }
  area = std::fabs(a2) / 2.0;
  cx = a2 != 0.0 ? sx / (3.0 * a2) : 0.0;
  cy = a2 != 0.0 ? sy / (3.0 * a2) : 0.0;
}

GoganCal load_gogan_cal(const std::string& text) {
  write_job_file("GOGAN.CAL", text);
  TextReader in;
  in.open_or_fatal("GOGAN.CAL", "GOGAN.CAL");
  GoganCal cal;
  read_gogan_cal(in, cal);
  return cal;
}
