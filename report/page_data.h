// Page-data files (*.PDT): the one place that knows how each line of a page-data file is spelled.
// Every report program of the suite writes its pages through these writers; the report viewer
// joins the lines with the templates (*.PFM) and figures (*.PZK) that they name.
#pragma once

#include <string>

#include "common/run_info.h"
#include "common/textfile.h"

// The digit of a placement line: print on the current page, or start a new page.
enum PagePlace { kSamePage = 0, kNewPage = 1 };
// The empty block that spaces a page.
inline constexpr char kBlankTemplate[] = "BLANK00.PFM";
// Lines that a heading keeps on a page, and a template of one row (a table row, BLANK00).
inline constexpr int kHeadingLines = 1;
inline constexpr int kOneRow = 1;

void title_line(TextWriter& out, const std::string& title);
// Stamp in columns 1-24, the job title from column 33.
void run_line(TextWriter& out, const RunInfo& run_info);
// The anchorage report's structure-type-2 form: the title right-aligned in 15 columns.
void run_line_right(TextWriter& out, const RunInfo& run_info);

// Level 0 chapter, 1 section, 2 item. Headings carry text only: numbering is the viewer's.
void heading_line(TextWriter& out, int level, const std::string& text);
// A heading kept on one page with the `block_lines` page lines that follow it (its first block or
// figure), so that it never stands alone at the foot of a page.
void kept_heading(TextWriter& out, int level, const std::string& text, int block_lines);
void placement_line(TextWriter& out, PagePlace place, const std::string& template_name);
// The template with a figure laid over it; the figure name starts at column 21.
void placement_line(TextWriter& out, PagePlace place, const std::string& template_name,
                    const std::string& figure_name);
// A figure printed without a template.
void figure_line(TextWriter& out, PagePlace place, const std::string& figure_name);
void repeat_header(TextWriter& out, const std::string& template_name);
// `trailing_blanks` gives the "$H  " spelling.
void repeat_header_clear(TextWriter& out, bool trailing_blanks = false);
void repeat_footer(TextWriter& out, const std::string& template_name);
void repeat_footer_clear(TextWriter& out);
// The next n page lines form one block. `two_columns` gives the "%2d" spelling of the count.
void keep_lines(TextWriter& out, int n, bool two_columns = false);
void table_open(TextWriter& out);
void table_close(TextWriter& out);
void end_marker(TextWriter& out);

// Value of field $NN of the template placed last; the value is written as it stands, leading
// blanks included.
void field_line(TextWriter& out, int nn, const std::string& value);
// A number as "%<width>.<places>lf"; a value that is not finite is refused (fatal).
std::string fixed(int width, int places, double value);
void field_number(TextWriter& out, int nn, int width, int places, double value);
// A number in a spelling of its own ("%4.0f・Nsi・Li", "σ$Sck$Z = %8.2f N/mm$U2$Z").
void field_spelled(TextWriter& out, int nn, const char* spelling, double value);
// A run of `count` "─": the value of a field that does not apply.
std::string dash_value(int count);
void field_dash(TextWriter& out, int nn, int count);
// The dash run of `dashes` when `dash`, else the number.
void field_number_or_dash(TextWriter& out, int nn, bool dash, int dashes, int width, int places,
                          double value);

// A check's relation sign and verdict: "≦"/"OK" or "＞"/"OUT" for an upper bound,
// "≧"/"OK" or "＜"/"OUT" for a lower bound. Each writer pads them to its own widths.
enum class Bound { upper, lower };
struct Verdict {
  std::string sign;
  std::string verdict;
};
Verdict check_verdict(bool pass, Bound bound);
