/*
 * Writes page data line by line to a TextWriter, with no state kept between calls, so the order of
 * the caller's calls is the order on the page. A title line and a run line come first, then
 * placements, each followed by the field lines that fill it. Numbers pass through one chain: a
 * finite check, a printing step that removes the sign of a zero, and field_line, which adds the
 * two-digit field number.
 */
#include "page_data.h"

#include <charconv>
#include <cmath>

#include "common/frame.h"
#include "common/negative_zero.h"

namespace {

// Columns 5-20 hold a template name; a longer one would move the figure name off column 21.
constexpr std::size_t kNameField = 16;

}  // namespace

void title_line(TextWriter& out, const std::string& title) {
  out.printf("%s\n", title.c_str());
}

void run_line(TextWriter& out, const RunInfo& run_info) {
  const int* s = run_info.stamp;
  out.printf("%4d%4d%4d%4d%4d%4d        %s\n", s[0], s[1], s[2], s[3], s[4], s[5],
             run_info.title.c_str());
}

void run_line_right(TextWriter& out, const RunInfo& run_info) {
  const int* s = run_info.stamp;
  out.printf("%4d%4d%4d%4d%4d%4d%15s\n", s[0], s[1], s[2], s[3], s[4], s[5],
             run_info.title.c_str());
}

void heading_line(TextWriter& out, int level, const std::string& text) {
  out.printf("$M%d %s\n", level, text.c_str());
}

// The count goes out before the heading because it covers the lines after it, the heading
// included: a block of 12 lines gives "$R  13".
void kept_heading(TextWriter& out, int level, const std::string& text, int block_lines) {
  keep_lines(out, kHeadingLines + block_lines);
  heading_line(out, level, text);
}

void placement_line(TextWriter& out, PagePlace place, const std::string& template_name) {
  out.printf("$%d  %s\n", static_cast<int>(place), template_name.c_str());
}

void placement_line(TextWriter& out, PagePlace place, const std::string& template_name,
                    const std::string& figure_name) {
  if (template_name.size() > kNameField) {
    fatal("(ERROR)-様式名(" + template_name + ")が長すぎます.");
  }
  // "$0", two blanks and the 16 padded columns make 20, so the figure name starts at column 21.
  out.printf("$%d  %-16s%s\n", static_cast<int>(place), template_name.c_str(), figure_name.c_str());
}

void figure_line(TextWriter& out, PagePlace place, const std::string& figure_name) {
  // The empty string padded to 18 fills columns 3-20, which puts the figure name in the same
  // column as behind a template name.
  out.printf("$%d%18s%s\n", static_cast<int>(place), "", figure_name.c_str());
}

void repeat_header(TextWriter& out, const std::string& template_name) {
  out.printf("$H  %s\n", template_name.c_str());
}

void repeat_header_clear(TextWriter& out, bool trailing_blanks) {
  out.write(trailing_blanks ? "$H  \n" : "$H\n");
}

void repeat_footer(TextWriter& out, const std::string& template_name) {
  out.printf("$F  %s\n", template_name.c_str());
}

void repeat_footer_clear(TextWriter& out) {
  out.write("$F\n");
}

void keep_lines(TextWriter& out, int n, bool two_columns) {
  if (two_columns) {
    // The two spellings differ only below 10: 5 gives "$R   5" here and "$R  5" in the other
    // branch.
    out.printf("$R  %2d\n", n);
  } else {
    out.printf("$R  %d\n", n);
  }
}

void table_open(TextWriter& out) {
  out.write("$T\n");
}

void table_close(TextWriter& out) {
  out.write("$L\n");
}

void end_marker(TextWriter& out) {
  out.write("$E\n");
}

void field_line(TextWriter& out, int nn, const std::string& value) {
  // As "%02d  %s\n" writes it; a page holds thousands of fields.
  std::string line = nn >= 0 && nn < 10 ? "0" : "";
  line += std::to_string(nn);
  line += "  ";
  line += without_negative_zero(value);
  line += '\n';
  out.write(line);
}

// A value that prints as zero prints as a zero of its spelling, never as "-0.000". Only a printed
// minus can be one.
template <class Print>
static std::string shown(double value, const Print& print) {
  // Comparing with the print of -0.0 tests the rounded text, not the value: with three places
  // -0.0004 prints "-0.000" and is printed again as 0.0, while -0.001 keeps its sign. A minus that
  // belongs to the spelling's own text survives, since both prints carry it.
  std::string printed = print(value);
  if (printed.find('-') == std::string::npos || printed != print(-0.0)) return printed;
  return print(0.0);
}

// As "%*.*f" writes it (both round the exact value half to even), without printf's cost: a job's
// pages hold tens of thousands of numbers.
static std::string fixed_text(int width, int places, double value) {
  // To printf a negative width means left-justified and a negative precision means none given, so
  // these cases stay with format.
  if (width < 0 || places < 0) return format("%*.*f", width, places, value);
  char digits[512];
  const auto [end, failed] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, places);
  // to_chars fails when the digits do not fit the buffer, as a huge value with very many places
  // can; format then prints it.
  if (failed != std::errc()) return format("%*.*f", width, places, value);
  std::string text(digits, end);
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

std::string fixed(int width, int places, double value) {
  if (!std::isfinite(value)) fatal("(ERROR)-帳票に出力する数値が不正です(無限大または非数).");
  return shown(value, [&](double v) { return fixed_text(width, places, v); });
}

void field_number(TextWriter& out, int nn, int width, int places, double value) {
  field_line(out, nn, fixed(width, places, value));
}

// The spelling goes to format with one double, so it must hold exactly one floating-point
// conversion.
void field_spelled(TextWriter& out, int nn, const char* spelling, double value) {
  if (!std::isfinite(value)) fatal("(ERROR)-帳票に出力する数値が不正です(無限大または非数).");
  field_line(out, nn, shown(value, [&](double v) { return format(spelling, v); }));
}

std::string dash_value(int count) {
  std::string dashes;
  for (int i = 0; i < count; ++i) dashes += "─";
  return dashes;
}

void field_dash(TextWriter& out, int nn, int count) {
  field_line(out, nn, dash_value(count));
}

void field_number_or_dash(TextWriter& out, int nn, bool dash, int dashes, int width, int places,
                          double value) {
  // With a dash the value is never looked at, so it may be non-finite here.
  if (dash) {
    field_dash(out, nn, dashes);
  } else {
    field_number(out, nn, width, places, value);
  }
}

// The caller has already compared; the bound only picks the sign pair.
Verdict check_verdict(bool pass, Bound bound) {
  if (bound == Bound::upper) return pass ? Verdict{"≦", "OK"} : Verdict{"＞", "OUT"};
  return pass ? Verdict{"≧", "OK"} : Verdict{"＜", "OUT"};
}
