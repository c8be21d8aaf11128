// Anchored-wall jobs (structure type 2): the test job of tests/jobs/anchorage with the anchorage
// drawn within what an engineer designs: the method (Chang's, 港研 C-type or S-type ground), the
// ground's N value with the lateral resistance constant the method's chart gives for it, the
// anchor sheet pile's section, its corrosion (rate and service life) and the α line the design
// takes. hikae_report draws those two figures from them: the lateral-constant chart and the
// corroded-section chart; its other figures are fixed.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "corroded_section.h"
#include "families.h"
#include "family_random.h"
#include "job_dir.h"
#include "test_hikae_cal.h"

namespace {

std::string anchorage_file(const std::string& name) {
  return read_job_file(source_dir() + "/tests/jobs/anchorage/" + name);
}

// The middle reference line of the method's chart through (n1, k1) and (n2, k2), log-log.
double chart_line(double n, double n1, double k1, double n2, double k2) {
  return k1 * std::pow(n / n1, std::log(k2 / k1) / std::log(n2 / n1));
}

struct Ground {
  const char* method;  // HIKAE.CAL item 36
  double n;            // H2.3: average N, or for S-type ground its increase per metre
  double k;            // C2.4 / K2.4
  int k_decimals;
};

Ground draw_ground(std::mt19937& rng) {
  // Now and then the N value lies off the chart, which then shows no design point.
  const bool off = chance(rng, 0.05);
  switch (draw_int(rng, 0, 2)) {
    case 0: {
      const double n = off ? drawn(rng, 101.0, 150.0, 1) : drawn(rng, 1.0, 60.0, 1);
      // Between the chart's upper and lower lines about 0.2 N.
      const double k = chart_line(n, 1, 0.2, 50, 10) * draw_real(rng, 0.6, 1.6);
      return {"0", n, std::round(k * 1000) / 1000, 3};
    }
    case 1: {
      const double n = off ? drawn(rng, 0.5, 0.9, 1) : drawn(rng, 1.0, 40.0, 1);
      const double k = chart_line(n, 1, 0.52, 100, 8.4) * draw_real(rng, 0.7, 1.4);
      return {"1", n, std::round(k * 10000) / 10000, 4};
    }
    default: {
      const double n = off ? drawn(rng, 0.1, 0.2, 2) : drawn(rng, 0.3, 10.0, 2);
      const double k = chart_line(n, 0.5, 0.0055, 100, 0.13) * draw_real(rng, 0.6, 1.7);
      return {"2", n, std::round(k * 10000) / 10000, 4};
    }
  }
}

// The anchorage block with the drawn values in the places the two figures read: line 1 the
// section, line 2 k, line 3 the corrosion, line 4 the name, line 5 Z and I before and after
// corrosion, line 6 the ratio Z'/Z, the slopes Z·(2 % + 4 %·α) per mm (line 8, after K8.1 in the
// 港研 block). Lines 7 and 9 on are the test job's.
std::string anchorage_block(std::mt19937& rng, const Ground& g) {
  const CorrodedPile c = draw_corroded_section(rng);
  const bool chang = std::strcmp(g.method, "0") == 0;
  std::vector<std::string> lines = lines_of(anchorage_file(chang ? "CHANG.SIK" : "KOKEN.SIK"));
  lines[1] = format("0 %d 0 0", c.id);
  lines[2] = format("1.500 0.000 1.500 %.*f", g.k_decimals, g.k);
  lines[3] = format("%.3f %d 1.500 0.000 12.000 18.000", c.rate, c.years);
  lines[4] = c.name;
  lines[5] =
      format("%.0f %.0f %.0f %.0f %.0f %.0f %.0f %.0f", c.z_before, c.z_before * 0.4, c.i_before,
             c.i_before * 0.4, c.z_after, c.z_after * 0.4, c.i_after, c.i_after * 0.4);
  lines[6] = format("%.2f", c.z_after / c.z_before) + lines[6].substr(lines[6].find(' '));
  lines[8] = format("%s%.1f %.1f %.1f %.1f %.1f", chang ? "" : "10.0 ", c.slopes[0], c.slopes[1],
                    c.slopes[2], c.slopes[3], c.slopes[4]);
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  return text;
}

void write_hikae_job(std::mt19937& rng) {
  copy_example_job();
  // The relieving platform's own inputs do not belong to an anchored wall.
  for (const char* name : {"CAL_FILE.DAT", "GOGAN.CAL", "KUIHAN.CAL"}) std::remove(name);
  const Ground g = draw_ground(rng);
  TestHikaeCal cal = relieving_platform_hikae_cal();
  cal.items[1] = "2";
  cal.items[36] = g.method;
  cal.items[50] = fixed(g.n, 2);
  // The tie above the ground: the 港研 method's detailed form, with a block per case.
  const bool above = chance(rng, 0.5);
  cal.items[55] = above ? fixed(drawn(rng, 0.5, 2.0, 1), 1) : "0.0";
  write_job_file("HIKAE.CAL", cal.text());
  const RunResult calc = run_built("hikae_calc");
  if (calc.exit_code != 0) throw std::runtime_error("hikae_calc stopped: " + calc.err);
  std::string sik = read_job_file("HIKAE.SIK") + anchorage_block(rng, g);
  if (above && std::strcmp(g.method, "0") != 0)
    sik += anchorage_file("KOKEN_DETAIL.SIK") + anchorage_file("KOKEN_DETAIL.SIK");
  write_job_file("HIKAE.SIK", sik + anchorage_file("CASES.SIK"));
  write_job_file("PRT_NO.DAT", anchorage_file("PRT_NO.DAT"));
}

}  // namespace

Family hikae_family() {
  return {.name = "hikae",
          .write_job = write_hikae_job,
          .programs = {"hikae_report"},
          .accepted_stops = {},
          .sample = 30,
          .open_jobs = {}};
}
