/*
 * Builds a test input as text: relieving_platform_cal fills a TestCal with string tokens and one
 * layer a side, a test may then alter them, and TestCal::text writes the items in number order
 * with the layer and force blocks between items 40 and 45.
 */
#include "doatsu_test_cal.h"

#include "common/textfile.h"

TestCal relieving_platform_cal() {
  TestCal cal;
  const char* const values[] = {
      "1",    "1",    "5",   "1",     "0",   "0",     "2",    "2",   "0",    "0",
      "1",    "0",    "0",   "0",     "0",   "1.0",   "1.33", "3.0", "3.0",  "1.5",
      "0.5",  "12.0", "2.0", "-10.0", "0.0", "-30.0", "0.0",  "0.0", "10.1", "0",
      "10.0", "5.0",  "2",   "0.15",  "1",   "0.0",   "0",    "0",   "0.0",  "0.0",
  };
  for (int n = 1; n <= 40; ++n) cal.items[n] = values[n - 1];
  // Item 45 is tail[0], "15.0", and item 57 is tail[12], so the list must keep 13 entries.
  const char* const tail[] = {"15.0", "0.0", "45.0", "45.0", "0",  "0", "0",
                              "0",    "0.5", "0",    "0",    "30", "30"};
  for (int n = 45; n <= 57; ++n) cal.items[n] = tail[n - 45];
  cal.land = {TestLayer{.top = 3.0}};
  cal.sea = {TestLayer{.top = -10.0}};
  return cal;
}

TestLayer soft_clay(double top) {
  return TestLayer{.top = top,
                   .gamma_wet = 17.0,
                   .gamma_sub = 7.0,
                   .gamma_sat = 17.0,
                   .soil_kind = 1,
                   .phi_deg = 0.0,
                   .c0 = 30.0,
                   .c_grad = 2.0};
}

namespace {

void add_item(std::string& out, const std::string& label, const std::string& value) {
  out += "$ " + label + "\n" + value + "\n";
}

void add_layers(std::string& out, const char* side, const std::vector<TestLayer>& layers) {
  add_item(out, std::string(side) + " layers", std::to_string(layers.size()));
  for (const TestLayer& l : layers) {
    // Thirteen lines a layer: eight from TestLayer, then five fixed zeros. %g keeps six
    // significant digits, so 12345.67 would come out as 12345.7.
    out += format("%g\n%g\n%g\n%g\n%d\n%g\n%g\n%g\n0\n0\n0.0\n0.0\n0.0\n", l.top, l.gamma_wet,
                  l.gamma_sub, l.gamma_sat, l.soil_kind, l.phi_deg, l.c0, l.c_grad);
  }
}

}  // namespace

std::string TestCal::text() const {
  std::string out;
  // at() throws when an item has been erased, so no token drops out unnoticed.
  for (int n = 1; n <= 40; ++n) add_item(out, "item " + std::to_string(n), items.at(n));
  add_layers(out, "landside", land);
  add_layers(out, "seaside", sea);
  // An empty list still writes its count, 0.
  for (const auto& list : forces) {
    add_item(out, "forces", std::to_string(list.size()));
    for (const TestForce& f : list)
      out += f.name_line + "\n" + format("%g\n%g\n", f.value, f.level);
  }
  for (int n = 45; n <= 57; ++n) add_item(out, "item " + std::to_string(n), items.at(n));
  return out;
}
