/*
 * Supplies tests with a complete, annotated CAL_FILE.DAT and the means to vary it, run a page
 * writer on it and check the lines that come out. A test edits the annotated text by record tag,
 * then written_lines strips the annotations, writes the file into a temporary job directory, reads
 * it back with read_cal_file and returns the page as lines. Edits have to come before stripping,
 * because the tags they search for are part of the annotations.
 */
#include "cal_file_fixture.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tests/job_dir.h"

// Each line is a record, two blanks, two slashes, a blank and a tag that ends at the next blank;
// the helpers below depend on that form. Counts and repeated records must agree: R37 says 2 pipe
// piles, so R38, R44 to R47, R72 and R77 each occur twice, and R24 is absent because the second
// field of R22 is 0. Point identifiers are deliberately not their positions: 7 is the fourth point
// and resolves to position 3. The R82 count of -1 is followed by no R83 rows.
const char kCalFileFixture[] = R"(0  // R1 extension flag
"試験岸壁, ""A""工区"  // R2 job name with a comma and a doubled quote
1,2  // R3 port standard, two cases
3.00,3.00,0.0,3.00,0.50,6.00  // R4 ground, sheet-pile top, kept, platform top, slab bottom, width
-7.50,0.0,0.0,-25.00  // R5 sea bottom, slope, kept, lower limit
10.1,2.00,0.00,0.67,1  // R6 water weight, HWL, LWL, RWL, switch
-4.00,30.0,30.0,0.0,0.0  // R7 CDL, collapse angles
0.0,0.0,0.0,0.0,0.0  // R8 surcharge start x
10.0,0.0,0.0,0.0,0.0  // R9 surcharge normal
5.0,0.0,0.0,0.0,0.0  // R10 surcharge seismic
1,0.15,1.20,1.00,0.18  // R11 seismic coefficient from factors
1,0.0,0  // R12 apparent seismic coefficient
1,1,1,1  // R13 earth-pressure options
1,1  // R14 force counts
"牽引力",0.0,0.0,10.0,3.00  // R15 normal-case force
"牽引力",0.0,0.0,5.0,3.00  // R16 seismic-case force
1,1,1,0,2,1.00  // R17 free earth support, sandy
3,2  // R18 sections from the tables
1,1,0,0,0  // R19 grades
0.0,0.0,0.0  // R20 given allowable stresses
200.0,0.0  // R21 Young's modulus
2,0  // R22 chosen and added section counts
101  // R23 chosen section
103  // R23 chosen section
0.030,0.020,0.0,0.0,0.0  // R25 corrosion rates
50,1.0,0,0  // R26 service life
0  // R27 pipe sheet piles
1,1,2.00,0.0  // R29 tie rod SS400
3,2,2.00,1  // R30 pile calculation
4,0  // R31 pipe piles
0,0,1,0,0  // R32 H-pile grade
0.0,0.0,0.0  // R33 given pile allowable stresses
200.0,0.0  // R34 Young's modulus of the piles
0.0,0.0,0.020,0.0,0.0  // R35 pile corrosion rate
50,0.0,0,0  // R36 pile service life
2  // R37 pipe piles
2.00,25.0,800.0,12.0,10.0,9.0,0.0  // R38 pipe pile 1
3.00,25.0,800.0,12.0,0.0,12.0,15.0  // R38 pipe pile 2
0  // R39 H-piles
0  // R41 arbitrary piles
1,1,4  // R43 driven
2.0,1.0  // R44 pile 1 bearing
40.0,35.0,40.0,0.0,0.0  // R45 pile 1
40.0,0.0,0.0,0.0,0.0  // R46 pile 1
0.0,0.0,0.0,0.0,0.0  // R47 pile 1
3.0,0.8  // R44 pile 2 bearing
45.0,38.0,45.0,0.0,0.0  // R45 pile 2
45.0,0.0,0.0,0.0,0.0  // R46 pile 2
0.0,0.0,0.0,0.0,0.0  // R47 pile 2
2  // R48 land layers
3.00,18.0,20.0,0,30.0,0.0,0.0  // R49 land layer 1
1,3,10.0,0.0,0.0  // R50 land layer 1
-4.00,16.0,16.0,0,0.0,30.0,2.0  // R49 land layer 2
2,6,4.0,0.0,0.0  // R50 land layer 2
2  // R51 sea layers
-7.50,18.0,20.0,0,30.0,0.0,0.0  // R52 sea layer 1
1,3,15.0,0.0,0.0  // R53 sea layer 1
-12.00,19.0,20.0,0,35.0,0.0,0.0  // R52 sea layer 2
3,3,40.0,0.0,0.0  // R53 sea layer 2
5  // R54 points
1,0.00,3.00  // R55 point id 1
2,6.00,3.00  // R55 point id 2
3,6.00,0.50  // R55 point id 3
7,0.00,0.50  // R55 point id 7, fourth
5,3.00,0.50  // R55 point id 5
4  // R56 segments
1,1,2  // R57 segment
1,2,3  // R57 segment
1,3,7  // R57 segment
0,7,1  // R57 segment
3  // R58 blocks
4  // R59 vertices of block 1
3  // R59 vertices of block 2
3  // R59 vertices of block 3
1,0.0,0.0,24.0,14.0,24.0,"上部工前"  // R60 block 1
1  // R61 vertex
2  // R61 vertex
5  // R61 vertex
7  // R61 vertex
2,0.0,0.0,18.0,10.0,20.0,"裏込土"  // R60 block 2
2  // R61 vertex
3  // R61 vertex
5  // R61 vertex
3,0.0,0.0,24.0,14.0,24.0,"棚版"  // R60 block 3
5  // R61 vertex
3  // R61 vertex
7  // R61 vertex
2  // R62 check points
2  // R63 related blocks of check point 1
1  // R64 pressure points of check point 1
1  // R63 related blocks of check point 2
2  // R64 pressure points of check point 2
0,7,0.60  // R65 check point 1 at point 7
1  // R66 block
3  // R66 block
3  // R67 point
0,3,0.60  // R65 check point 2
2  // R66 block
2  // R67 point
3  // R67 point
1.0  // R68 qu = N/X
0.025,50,0.020,50  // R69 tie and wale corrosion
1  // R70 buckling length
1  // R71 bending moment
1,2,0.10,0.30,0.30  // R72 pile 1 joint
1,1,0.10,0.30,0.30  // R72 pile 2 joint
1  // R73 punching
24.0  // R74 concrete
0.5  // R75 rounding unit
0,1,0.0,0,0.0,0,30.0,30.0  // R76 options
1.5,1.5  // R77 pile 1
1.5,1.5  // R77 pile 2
1,1,1,1,1,1.0,1.0,1.0,1.0  // R78 joint method
1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0,1.0  // R79 factors
1.0,0.0,1.0,0.0,1.0,1.0,1.0,1.0  // R80 load factors
2,2,2,1,1,1  // R81 load kinds
2  // R82 tie rods
3  // R83 row
5  // R83 row
-1  // R82 タイブル, all rows
0  // R82 tie cables
0  // R82 tie ropes
1  // R84 wale rows
2  // R85 row
0  // R86 cohesive formula
0,0.0,0.0  // R87 virtual sea bottom
0.0,0,0,0,0,0,0,0,0,0,0  // R88 construction
0,0.0  // R89 joint reduction
0,0  // R90 pile weight
0.0,0.0,0.0,0.0,0.0,0.0  // R91 factors
0  // R92 negative root
0  // R93 skin friction
1  // R94 rounding rule B
0,0  // R95 adopted earth pressure
0  // R96 axial spring
0.0  // R97 passive subgrade reaction
0  // R98 no soil per pile row
0  // R99 row 1
0  // R99 row 2
0  // R99 row 3
0  // R99 row 4
0  // R99 row 5
0  // R99 row 6
0  // R99 row 7
0  // R99 row 8
0  // R99 row 9
)";

namespace {

// Returns the word after the annotation mark, or an empty string for a line without one. Callers
// compare the whole word, so R5 does not match R55.
std::string annotation_tag(const std::string& line) {
  const std::size_t at = line.find("  // ");
  if (at == std::string::npos) return "";
  // The mark is five characters long: two blanks, two slashes and a blank.
  const std::string note = line.substr(at + 5);
  return note.substr(0, note.find(' '));
}

}  // namespace

// Cuts each line at its first annotation mark, so record data must not contain that sequence
// itself. Every line comes out ending in a newline, even if the last one had none.
std::string strip_annotations(const std::string& annotated) {
  std::istringstream in(annotated);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find("  // ");
    if (at != std::string::npos) line.erase(at);
    out += line + "\n";
  }
  return out;
}

// Replaces the record with the given tag, counting occurrences from 0. Content may span several
// lines, and empty content deletes the record. Replacement text without an annotation has no tag,
// so a later call counts only the remaining tagged records. A tag or occurrence that is not found
// throws, so a mistyped edit cannot leave a test running on the unchanged fixture.
std::string with_record(const std::string& annotated, const std::string& tag,
                        const std::string& content, int occurrence) {
  std::istringstream in(annotated);
  std::string out;
  int seen = 0;
  bool done = false;
  for (std::string line; std::getline(in, line);) {
    // The order of the tests matters: seen advances only on lines whose tag matches.
    if (!done && annotation_tag(line) == tag && seen++ == occurrence) {
      done = true;
      if (!content.empty()) out += content + (content.back() == '\n' ? "" : "\n");
      continue;
    }
    out += line + "\n";
  }
  if (!done) throw std::invalid_argument("no record tagged " + tag);
  return out;
}

// Replaces everything from the first record tagged first_tag to the last one tagged last_tag,
// including differently tagged records between them. R37 to R38, for example, takes out the count
// and both piles, three lines. Empty content deletes the range; a missing tag or a reversed range
// throws.
std::string with_records(const std::string& annotated, const std::string& first_tag,
                         const std::string& last_tag, const std::string& content) {
  std::vector<std::string> all;
  std::istringstream in(annotated);
  for (std::string line; std::getline(in, line);) all.push_back(line);
  // The size of the list stands for "not found", as no line has that index.
  std::size_t first = all.size(), last = all.size();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (first == all.size() && annotation_tag(all[i]) == first_tag) first = i;
    // Overwritten on each match, so it ends at the last occurrence, whereas first keeps the
    // earliest.
    if (annotation_tag(all[i]) == last_tag) last = i;
  }
  if (first == all.size() || last == all.size() || last < first) {
    throw std::invalid_argument("no records tagged " + first_tag + " to " + last_tag);
  }
  std::string out;
  for (std::size_t i = 0; i < first; ++i) out += all[i] + "\n";
  out += content;
  if (!content.empty() && content.back() != '\n') out += "\n";
  for (std::size_t i = last + 1; i < all.size(); ++i) out += all[i] + "\n";
  return out;
}

// Builds a run of generated records, calling line with 0 to count - 1. Each ends in a newline, so
// the result can serve as content for with_records; a count of 0 gives an empty string.
std::string lines(int count, const std::function<std::string(int)>& line) {
  std::string out;
  for (int i = 0; i < count; ++i) out += line(i) + "\n";
  return out;
}

// Copies the tables byte for byte from the harbour example to the same bare names, so the job
// directory has to be current before the call.
void copy_fixed_tables() {
  for (const char* name : {"YAITA.D01", "YAITA.D02", "YAITA.D03", "YAITA.D04", "KOUYAITA.APD",
                           "TIRDD.DAT", "TIBL.DAT", "TIKBL.DAT", "TIROP.DAT", "HROKS.DAT"}) {
    write_bytes(name, read_bytes(source_dir() + "/examples/harbour/" + name));
  }
}

void write_cal_file(const std::string& annotated) {
  write_job_file("CAL_FILE.DAT", strip_annotations(annotated));
}

// Runs one page writer on one variant of the input. The temporary directory is declared first and
// so outlives the reader and the writer. read_cal_file also sets the global rounding_rule from
// R94, which keeps that value after the return.
std::vector<std::string> written_lines(
    const std::string& annotated, const std::function<void(TextWriter&, const CalFile&)>& write) {
  TempJobDir dir;
  write_cal_file(annotated);
  CalFile cal;
  read_cal_file(cal);
  TextWriter out;
  out.create_or_fatal("PAGE.TMP");
  write(out, cal);
  // Closed before reading back, so that buffered output has reached the file.
  out.close();
  return lines_of(read_job_file("PAGE.TMP"));
}

// Matches a complete line, blanks included; has_text accepts the text anywhere within a line.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool has_text(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

// Gives the line that follows the first match, such as the text after its K record. No match, or a
// match on the last line, gives an empty string, the same result as a following line that is
// blank.
std::string after(const std::vector<std::string>& lines, const std::string& line) {
  const auto at = std::find(lines.begin(), lines.end(), line);
  return at == lines.end() || at + 1 == lines.end() ? "" : *(at + 1);
}

// A fixture variant in which values that coincide in the base differ, so a page printing the wrong
// field shows it. In R4 the ground, sheet-pile top and platform top are all 3.00 in the base and
// become 3.10, 3.20 and 3.30 here. No count is changed, so the sequence of records stays as it
// was.
std::string distinct_cal_fixture() {
  static const char* const kRecords[][2] = {
      {"R4", "3.10,3.20,0.0,3.30,0.40,6.50"},
      {"R5", "-7.60,2.5,0.0,-25.50"},
      {"R6", "10.05,2.10,0.05,0.70,1"},
      {"R7", "-4.20,30.5,28.5,0.0,0.0"},
      {"R8", "0.25,0.0,0.0,0.0,0.0"},
      {"R9", "10.5,0.0,0.0,0.0,0.0"},
      {"R10", "5.25,0.0,0.0,0.0,0.0"},
      {"R11", "1,0.15,1.20,0.90,0.17"},
      {"R20", "150.5,260.5,0.0"},
      {"R21", "205.0,0.0"},
      {"R25", "0.031,0.022,0.0,0.0,0.0"},
      {"R26", "47,1.0,0,0"},
      {"R29", "1,1,2.15,0.0"},
      {"R30", "3,2,2.35,1"},
      {"R34", "201.0,0.0"},
      {"R35", "0.0,0.0,0.017,0.0,0.0"},
      {"R36", "39,0.0,0,0"},
      {"R69", "0.013,43,0.024,41"},
      {"R79", "1.25,1.05,1.15,1.21,1.22,1.23,1.24,1.26,1.27"},
      {"R80", "1.1,0.0,1.3,0.0,1.51,1.52,1.53,1.54"},
      {"R91", "1.6,1.3,1.4,1.1,0.0,0.0"},
  };
  std::string text = kCalFileFixture;
  for (const auto& [tag, content] : kRecords) text = with_record(text, tag, content);
  // Block 1 keeps its identifier, because an R66 record of the first check point refers to it.
  text = with_record(text, "R60", "1,0.0,0.0,24.5,14.5,23.5,\"上部工前\"");
  // A record replaced loses its tag: the second pile's is then the first one tagged.
  text = with_record(text, "R72", "1,2,0.10,0.30,0.35");
  text = with_record(text, "R72", "1,1,0.12,0.32,0.38");
  text = with_record(text, "R77", "1.5,1.6");
  text = with_record(text, "R77", "1.7,1.8");
  // Occurrence 1 is the second check point; it stays at point 3 and only its last value changes,
  // from 0.60 to 0.40, while the first keeps 0.60.
  return with_record(text, "R65", "0,3,0.40", 1);
}

// Each page gets its own written_lines call and with it a fresh job directory, so no output
// carries over. The trace adds the page name to any failure reported inside the loop.
void expect_page_texts(const std::vector<FixturePage>& pages) {
  for (const FixturePage& p : pages) {
    SCOPED_TRACE(p.name);
    expect_texts(written_lines(p.annotated, p.write), p.texts);
  }
}
