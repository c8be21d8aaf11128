// Line, token and comma-separated record readers; the bounded zero-fill.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "textfile.h"

// Ends the run naming the file, its line and the byte when `line` holds a NUL or another control
// byte (a line end only as its last byte; a tab where it separates tokens as a blank does): the
// token readers would end the line there, or take the byte into a token.
void refuse_control_bytes(const std::string& line, const TextReader& in_file,
                          bool tab_separates = false);
// Reads lines until one does not begin with '$' (a label, which may hold a tab), and passes it
// through refuse_control_bytes. False at end of file (`line_buf` keeps what it
// held).
bool read_line_skip_dollar(std::string& line_buf, TextReader& in_file);
// Reads on past '$' labels and lines of blanks: true when a line holding data follows (it is then
// the reader's current line), false at the end of the file. What follows a table's last row.
bool data_line_follows(TextReader& in_file);
// True for a line of blanks and tabs (or none).
bool blanks_only(const std::string& line);
// For files read to their end: true when `line` is blank, which ends the data, as every line after
// it must be blank or a label (a data line there is fatal); false for a data line.
bool blank_end(const std::string& line, TextReader& in_file);
// A name read as a whole line: each tab in it becomes a blank, as a tab separates tokens as a blank
// does, so that a name never holds one.
void tabs_as_blanks(std::string& name);
// Newline bytes within the first buf_len bytes become NUL; the text ends at the first NUL.
int strip_newline(std::string& line_buf, std::size_t buf_len);

extern const char kUnmatchedQuote[];        // "(ERROR)-対応する ' が検索できません."
extern const char kUnmatchedQuoteKuihan[];  // the pile and platform calculations' wording
// Takes the first blank- or tab-separated (or apostrophe-quoted) token off the front of src_line.
// A lone "-" is left in place, so it and every later token of the line read "-".
// False (src_line untouched) for an apostrophe that no closing one follows on the line.
bool take_token(std::string& src_line, std::string& token);
int match_prefix(const std::string& prefix, const std::string& whole);

// The numeric and text slots a comma-separated record is read into. Slots that a line does not
// reach keep what an earlier line left.
struct CsvRecord {
  std::vector<std::string> num_fields;   // each at most 10 bytes
  std::vector<std::string> text_fields;  // each at most 64 bytes
  // False where fields past the slots are a table's further columns: neither kept nor refused.
  bool refuse_further_fields = true;
  // Set by each record read: the unquoted fields its line holds (past the slots too), and whether
  // the line holds blanks only.
  std::size_t num_count = 0;
  bool blank = false;
  CsvRecord(std::size_t num_count, std::size_t text_count)
      : num_fields(num_count), text_fields(text_count) {}
};
// -1 at end of file, 1 for a '#' comment (which may hold a tab), 0 for a record; a record's line
// passes refuse_control_bytes. A
// field longer than its slot, or more fields than the record holds (unless it takes further
// fields), is a fatal error naming the file and line.
int read_csv_line(TextReader& in_file, CsvRecord& record, std::size_t buf_size = 257);

// True for a lead byte and trail byte that form a JIS X 0208 character in Shift-JIS.
bool is_sjis_pair(unsigned char lead, unsigned char trail);

constexpr long kZeroFillLimit = 65000;
extern const char kZeroFillText[];  // "(ERROR)-配列の０クリアーで　n  が大きすぎます."
extern const char kZeroFillTextKuihan[];  // "(ERROR)-配列の初期化ができませんでした."
void zero_fill(void* area, long nbytes, const char* over_limit_text = kZeroFillText);
// The form whose over-limit text goes to standard output.
void zero_fill_console(void* area, long nbytes);

// Checked reading of token files: the file must hold the item, and a value used as a number
// must be one to its last character (blanks aside); an integer item takes a whole number however
// written ("1.0" and "1e1" are 1 and 10; "2.5" is refused, not cut); "-0" reads 0. Each failure is
// fatal and names the file and the item.
// `unmatched_text` is the program's own wording of an unclosed quote; a second line names the
// file, its line and the item.
std::string require_line(TextReader& in_file, const std::string& item);
// Ends the run for a file that ends before `item`.
[[noreturn]] void file_ends_before(const TextReader& in_file, const std::string& item);
double token_double(std::string& line, TextReader& in_file, const std::string& item,
                    const char* unmatched_text = kUnmatchedQuote);
int token_int(std::string& line, TextReader& in_file, const std::string& item,
              const char* unmatched_text = kUnmatchedQuote);
std::string token_text(std::string& line, const TextReader& in_file, const std::string& item,
                       const char* unmatched_text = kUnmatchedQuote);
// Whether `token` reads as a number under the rules of token_double ("-", a value left out, does).
bool is_number_token(const std::string& token);
// `token` as a number, under the rules of token_double.
double checked_number(const std::string& token, const TextReader& in_file, const std::string& item);
// For a trailing value that no program reads, which a writer may leave off its line: absent, it
// reads 0; a present token that holds no number is still fatal. A value a program uses is never
// read so.
int token_int_or_zero(std::string& line, TextReader& in_file, const std::string& item,
                      const char* unmatched_text = kUnmatchedQuote);
// A count that sizes what follows: a negative one ends the run naming `item`. A count beyond the
// lines that follow ends at the file's end.
int token_count(std::string& line, TextReader& in_file, const std::string& item);
// A count alone on its line.
int read_count_item(TextReader& in_file, const std::string& item);
// One value alone on its line (the rest of the line is a label).
double read_double_item(TextReader& in_file, const std::string& item);
int read_int_item(TextReader& in_file, const std::string& item);
// Ends the run for a record or count that the file's layout does not allow.
[[noreturn]] void bad_input(const TextReader& in_file, const std::string& what);
// Ends the run for a count, on line `count_line`, that the file's end leaves with `got` rows.
[[noreturn]] void rows_missing(const TextReader& in_file, int count_line, int count, int got);
// Ends the run for a line after the `count` rows that a count announced.
[[noreturn]] void rows_beyond_count(const TextReader& in_file, int count);

// Where the input that a stop comes from stands: the file and, where one value decides it, its
// line (0 when it is not kept) and item ("" for none).
struct InputPlace {
  InputPlace(std::string file_name, int line_number = 0, std::string item_name = "")
      : file(std::move(file_name)), line(line_number), item(std::move(item_name)) {}
  std::string file;
  int line;
  std::string item;
};
// The place of `item` on the line `in_file` read last.
InputPlace place_in(const TextReader& in_file, const std::string& item);
// The line that names the place, e.g. "(ERROR)-HIKAE.CAL の 29 行目: 項目29 を確かめてください.";
// `what` says what is wrong there.
std::string input_place_line(const InputPlace& where,
                             const std::string& what = "を確かめてください");
// Ends the run with the program's own `text` first, byte for byte, and the place below it: for the
// stops whose own text names no file.
[[noreturn]] void fatal_input(const std::string& text, const InputPlace& where,
                              const std::string& caption = "ERROR");

// No real value of a quay wall comes near this; larger ones would overflow the products of a
// calculation or widen result lines past what the next program reads back.
constexpr double kLargestValue = 1e6;
// The unit weight of water (kN/m³) from fresh water to the densest brine or silt-laden sea water;
// outside it the input is not water (a unit slip, a 0 that divides).
constexpr double kGammaWaterLow = 9.0;
constexpr double kGammaWaterHigh = 12.0;
// `v` itself, or the end of the run naming the file, its line and `item` when |v| > kLargestValue.
double bounded_real(double v, const TextReader& in_file, const std::string& item);
// `v` itself, or the end of the run naming the file, its line, `item` and `v` when `v` lies
// outside low..high: a quantity beyond what it can physically be (a unit weight, an efficiency,
// a length that a calculation divides by).
double real_in_range(double v, double low, double high, const TextReader& in_file,
                     const std::string& item);
// `v` itself, or the end of the run naming the file, its line, `item` and `v` when `v` lies
// outside low..high: a code, count or angle beyond what the file may carry.
int int_in_range(int v, int low, int high, const TextReader& in_file, const std::string& item);

// Numeric field k of a record just read: an empty slot (the line did not reach it) or a text that
// is no number (no whole number for csv_int) ends the run naming the file, its line and `item`.
double csv_double(const CsvRecord& record, std::size_t k, const TextReader& in_file,
                  const std::string& item);
int csv_int(const CsvRecord& record, std::size_t k, const TextReader& in_file,
            const std::string& item);
