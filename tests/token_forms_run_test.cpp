// Whole runs of the example job with one file written in another form the token readers allow:
// each run writes the same files as the untouched example. Forms that hold a fraction for an
// integer or break a file's layout are refused, naming the file and the line.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "job_dir.h"

namespace fs = std::filesystem;

namespace {

const char* const kJobOrder[] = {"doatsu_calc",   "doatsu_report", "hikae_calc",   "hikae_report",
                                 "neire_report",  "gogan_calc",    "gogan_report", "kuihan_calc",
                                 "kuihan_report", "sekkei_report", "kekka_report", "checklist"};

using TextChange = std::function<std::string(const std::string&)>;

// One file changed: an input before the job starts (`after` ""), or a file a program writes, right
// after `after` wrote it.
struct FileChange {
  std::string file;
  const char* after;
  TextChange change;
};

// `text` with the line that follows the label line holding `label` changed by `change`.
TextChange after_label(const std::string& label, std::function<std::string(std::string)> change) {
  return [=](const std::string& text) {
    std::string out;
    bool next = false;
    for (const std::string& line : lines_of(text)) {
      out += (next ? change(line) : line) + "\n";
      next = line.starts_with("$") && line.find(label) != std::string::npos;
    }
    return out;
  };
}

// `text` with each line for which `pick` holds (given the line and its number from 1) changed.
TextChange each_line(std::function<bool(const std::string&, int)> pick,
                     std::function<std::string(std::string)> change) {
  return [=](const std::string& text) {
    std::string out;
    int n = 0;
    for (const std::string& line : lines_of(text)) {
      out += (pick(line, ++n) ? change(line) : line) + "\n";
    }
    return out;
  };
}

TextChange line_number(int wanted, std::function<std::string(std::string)> change) {
  return each_line([wanted](const std::string&, int n) { return n == wanted; }, std::move(change));
}

TextChange appended(const std::string& tail) {
  return [tail](const std::string& text) { return text + tail; };
}

std::string without_last_token(std::string line) {
  return line.substr(0, line.rfind(' '));
}

// The blank lines a user's editor or another tool may leave after the last record.
const char kBlankTail[] = "\n \t\n\n";

// The example job with the templates the runner delivers, run program by program with `changes`
// made, up to `last` (the whole job for ""): each program before it must end with exit code 0.
// Gives the last program's result. CAL_DATA.INF is put back after each program as the job started
// with it, so that runs in different seconds write the same stamp.
RunResult run_changed_job(const std::vector<FileChange>& changes, const std::string& last = "") {
  copy_example_job();
  for (const auto& e : fs::directory_iterator(bin_dir() + "/../templates")) {
    fs::copy_file(e.path(), e.path().filename());
  }
  const auto apply = [&](const char* after) {
    for (const FileChange& c : changes) {
      if (std::string(c.after) == after) {
        const std::string text = read_job_file(c.file);
        const std::string changed = c.change(text);
        EXPECT_NE(changed, text) << c.file << " is not changed";
        write_job_file(c.file, changed);
      }
    }
  };
  apply("");
  const std::string run_info = read_bytes("CAL_DATA.INF");
  RunResult r;
  for (const char* program : kJobOrder) {
    r = run_built(program);
    if (program == last) return r;
    EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
    if (r.exit_code != 0) return r;
    write_bytes("CAL_DATA.INF", run_info);
    apply(program);
  }
  EXPECT_EQ(last, "") << last << " is not in the job";
  return r;
}

// The files of the whole job run with `changes` but the changed ones; none when a program failed.
std::map<std::string, std::string> run_with(const std::vector<FileChange>& changes) {
  if (run_changed_job(changes).exit_code != 0) return {};
  std::map<std::string, std::string> files = job_files();
  for (const FileChange& c : changes) files.erase(c.file);
  return files;
}

struct Form {
  const char* name;
  std::vector<FileChange> changes;
};

const std::vector<Form>& valid_forms() {
  const auto count_with_point = [](std::string line) { return line + ".0"; };
  static const std::vector<Form> forms = {
      // Trailing values no program reads, left off.
      {"NeireSikHeaderLine5WithoutItsUnreadValue",
       {{"NEIRE.SIK", "", line_number(11, [](std::string) { return "0"; })}}},
      {"KuihanCalSoilLinesWithoutTheirCopiedValue",
       {{"KUIHAN.CAL", "",
         each_line([](const std::string& l, int) { return l.ends_with(" 0.0 0"); },
                   without_last_token)}}},
      // Whole numbers written with a point or an exponent.
      {"StructureTypeWithAPointAndATabBeforeItsLabel",
       {{"DOATSU.CAL", "",
         after_label("1 構造形式", [](std::string) { return "1.0\t構造形式"; })}}},
      {"CaseSwitchInExponentForm",
       {{"DOATSU.CAL", "", after_label("4 計算ケース", [](std::string) { return "3e0"; })}}},
      {"KuihanCalCountsWithAPoint",
       {{"KUIHAN.CAL", "", after_label("2 上部工座標の点数", count_with_point)},
        {"KUIHAN.CAL", "", line_number(49, [](std::string) { return "1 3.0"; })}}},
      {"CalFileCodesWithAPoint",
       {{"CAL_FILE.DAT", "", line_number(3, [](std::string) { return "1.0,2.0"; })}}},
      {"ResultFileCountWithAPoint",
       {{"DOATSU.SIK", "doatsu_calc",
         line_number(7, [](std::string l) { return l.replace(l.find(' '), 0, ".0"); })}}},
      {"ChapterNumbersWithAPoint",
       {{"PRT_NO.DAT", "hikae_report", line_number(1, count_with_point)},
        {"PRT_NO.DAT", "gogan_report", line_number(1, count_with_point)}}},
      {"StampWithAPointAndAnEmptyStampLine",
       {{"CAL_DATA.INF", "", line_number(3, count_with_point)},
        {"CAL_DATA.INF", "", line_number(7, [](std::string) { return ""; })}}},
      // A tab where the example has a blank: the force name before it is the same.
      {"ForceNamesWithATabBeforeTheirUnit",
       {{"DOATSU.CAL", "",
         each_line([](const std::string& l, int) { return l == "牽引力 (kN/m)"; },
                   [](std::string) { return "牽引力\t(kN/m)"; })}}},
      // Tabs between a value and its label.
      {"TabsBeforeTheModeFileLabels",
       {{"T_PROGSW.DAT", "",
         each_line([](const std::string& l, int) { return !l.starts_with("$"); },
                   [](std::string l) { return l + "\t\tΣβl"; })}}},
      // Negative zeros.
      {"FrontWaterLevelAsNegativeZero",
       {{"DOATSU.CAL", "", after_label("16 前面水位", [](std::string) { return "-0.00"; })},
        {"CAL_FILE.DAT", "",
         line_number(6, [](std::string) { return "10.1,2.00,-0.00,0.67,0"; })}}},
      // What follows the last record.
      {"BlankLinesAfterTheLastRecord",
       {{"CAL_FILE.DAT", "", appended(kBlankTail)},
        {"JYO_TOSS.DAT", "hikae_calc", appended(kBlankTail)},
        {"JIS_TOSS.DAT", "hikae_calc", appended(kBlankTail)},
        {"KUIHAN.KEK", "kuihan_calc", appended(kBlankTail)},
        {"DOATSU.CAL", "", appended(kBlankTail)},
        {"HIKAE.CAL", "", appended(kBlankTail)},
        {"GOGAN.CAL", "", appended(kBlankTail)},
        {"KUIHAN.CAL", "", appended(kBlankTail)},
        {"T_PROGSW.DAT", "", appended(kBlankTail)},
        {"CAL_DATA.INF", "", appended(kBlankTail)},
        {"NEIRE.SIK", "", appended(kBlankTail)},
        {"NEIRE.TRL", "", appended(kBlankTail)},
        {"DOATSU.SIK", "doatsu_calc", appended(kBlankTail)},
        {"TNZITA.DAT", "doatsu_calc", appended(kBlankTail)},
        {"PRT_NO.TMP", "doatsu_report", appended(kBlankTail)},
        {"YIT_HAN.DAT", "hikae_calc", appended(kBlankTail)},
        {"PRT_NO.DAT", "hikae_report", appended(kBlankTail)},
        {"HIKAE.SIK", "hikae_calc", appended(kBlankTail)},
        {"HIKAE.TRL", "hikae_calc", appended(kBlankTail)},
        {"GOGAN.SIK", "gogan_calc", appended(kBlankTail)},
        {"KAJYUU.DAT", "gogan_calc", appended(kBlankTail)},
        {"KUIHAN.SIK", "kuihan_calc", appended(kBlankTail)}}},
      {"LinesAfterTheLastBlockOfNeireDat",
       {{"NEIRE.DAT", "", appended("$ end\n0 0.000 0.000 0.000\nremark\n")}}},
      {"IndentedTrialFileKeys",
       {{"NEIRE.TRL", "",
         each_line([](const std::string& l, int) { return !l.starts_with("#"); },
                   [](std::string l) { return "  " + l; })}}},
  };
  return forms;
}

const std::map<std::string, std::string>& plain_run() {
  static const std::map<std::string, std::string> files = [] {
    TempJobDir dir;
    return run_with({});
  }();
  return files;
}

class ValidForm : public ::testing::TestWithParam<Form> {};

TEST_P(ValidForm, WritesTheSameFilesAsTheExample) {
  const std::map<std::string, std::string>& plain = plain_run();
  ASSERT_FALSE(plain.empty());
  TempJobDir dir;
  const std::vector<FileChange>& changes = GetParam().changes;
  const std::map<std::string, std::string> written = run_with(changes);
  ASSERT_FALSE(written.empty());
  const auto changed = [&](const std::string& name) {
    return std::any_of(changes.begin(), changes.end(),
                       [&](const FileChange& c) { return c.file == name; });
  };
  for (const auto& [name, bytes] : plain) {
    if (changed(name)) continue;
    const auto found = written.find(name);
    ASSERT_NE(found, written.end()) << name << " not written";
    EXPECT_TRUE(found->second == bytes) << name << " differs";
  }
  for (const auto& [name, bytes] : written) EXPECT_EQ(plain.count(name), 1u) << name;
}

INSTANTIATE_TEST_SUITE_P(Example, ValidForm, ::testing::ValuesIn(valid_forms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct Refusal {
  const char* name;
  FileChange change;
  const char* program;  // the program that refuses it; those before it end with exit code 0
  const char* message;
  std::vector<const char*> unwritten = {};  // what the refusing program must not have written
};

const std::vector<Refusal>& refusals() {
  const auto to = [](const char* text) { return [text](std::string) { return text; }; };
  static const std::vector<Refusal> cases = {
      {"TrialFileWithoutAKnownKey",
       {"NEIRE.TRL", "", [](const std::string&) { return "# TNYSW,1\n  \n"; }},
       "kekka_report",
       "(ERROR)-NEIRE.TRL にトライアル結果の行(キーで始まる行)がありません.",
       {"WBRM0000.PDT", "WBRM0001.PDT"}},
      {"StructureTypeAsAFraction",
       {"DOATSU.CAL", "", after_label("1 構造形式", to("1.5"))},
       "doatsu_calc",
       "(ERROR)-DOATSU.CAL の 3 行目: 項目1(構造形式) が整数ではありません(\"1.5\")."},
      {"StampAsAFraction",
       {"CAL_DATA.INF", "", line_number(3, to("26.5"))},
       "doatsu_calc",
       "(ERROR)-CAL_DATA.INF の 3 行目: 年 が整数ではありません(\"26.5\")."},
      {"PileCountAsAFraction",
       {"KUIHAN.CAL", "", line_number(49, to("1 3.5"))},
       "kuihan_calc",
       "(ERROR)-KUIHAN.CAL の 49 行目: 項目10(杭種) 杭本数 が整数ではありません(\"3.5\")."},
      {"CalFileCodeAsAFraction",
       {"CAL_FILE.DAT", "", line_number(3, to("1.5,2"))},
       "sekkei_report",
       "(ERROR)-CAL_FILE.DAT の 3 行目: レコード3 の項目1 が整数ではありません(\"1.5\")."},
      {"ChapterNumberAsAFraction",
       {"PRT_NO.DAT", "hikae_report", line_number(1, to("4.5"))},
       "gogan_report",
       "(ERROR)-PRT_NO.DAT の 1 行目: 章番号 が整数ではありません(\"4.5\")."},
      // The number's reader stopped at the NUL and took the "6" or "4" before it.
      {"HeadingNumberWithANul",
       {"PRT_NO.TMP", "doatsu_report", line_number(1, [](std::string l) { return l + '\0'; })},
       "neire_report",
       "(ERROR)-PRT_NO.TMP の 1 行目: 2 バイト目に制御文字(0x00)があります."},
      {"ChapterNumberWithANul",
       {"PRT_NO.DAT", "hikae_report", line_number(1, [](std::string l) { return l + '\0'; })},
       "gogan_report",
       "(ERROR)-PRT_NO.DAT の 1 行目: 2 バイト目に制御文字(0x00)があります."},
      {"ResultFileCountAsAFraction",
       {"DOATSU.SIK", "doatsu_calc",
        line_number(7, [](std::string l) { return l.replace(l.find(' '), 0, ".5"); })},
       "doatsu_report",
       "(ERROR)-DOATSU.SIK の 7 行目: 土圧データ[常  時][主働側] の先頭行 "
       "が整数ではありません(\"8.5\")."},
      {"CollapseLineDataAfterABlankLine",
       {"JYO_TOSS.DAT", "hikae_calc", appended("\n1.000 2.000\n")},
       "kuihan_calc",
       "(ERROR)-jyo_toss.dat の 11 行目: 空行の後ろにもデータがあります."},
      {"CheckResultDataAfterTheLastBlock",
       {"KUIHAN.KEK", "kuihan_calc", appended("\n1 0 0\n")},
       "kekka_report",
       "(ERROR)-KUIHAN.KEK の 94 行目: 最後のデータの後ろにも行があります."},
      // Values a program uses, left off the end of their line.
      {"NeireSikHeaderWithoutTheGivenBottomSwitch",
       {"NEIRE.SIK", "", line_number(3, without_last_token)},
       "neire_report",
       "(ERROR)-NEIRE.SIK の 3 行目: ヘッダー の1行目 の12番目の値 がありません."},
      {"GoganCalWithoutTheSeismicCoefficient",
       {"GOGAN.CAL", "", line_number(15, without_last_token)},
       "gogan_calc",
       "(ERROR)-GOGAN.CAL の 15 行目: 7行目の設計震度 がありません.",
       {"KAJYUU.DAT", "GOGAN.SIK"}},
      {"ModeFileWithoutItsModeWord",
       {"T_PROGSW.DAT", "", line_number(2, to(""))},
       "neire_report",  // the first program that reads the file
       "(ERROR)-T_PROGSW.DAT の 2 行目: モード がありません."},
  };
  return cases;
}

class RefusedForm : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedForm, IsRefusedNamingTheFileAndTheLine) {
  const Refusal& c = GetParam();
  TempJobDir dir;
  const RunResult r = run_changed_job({c.change}, c.program);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find(utf8(c.message)), std::string::npos) << r.err;
  for (const char* file : c.unwritten) EXPECT_FALSE(exists(file)) << file;
}

INSTANTIATE_TEST_SUITE_P(Example, RefusedForm, ::testing::ValuesIn(refusals()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// A file the suite wrote for a later program, cut inside its last line: `after` wrote it,
// `program` reads it to its end and refuses it, naming it as it opens it.
struct CutFile {
  const char* file;
  const char* after;
  const char* program;
  const char* named;
};

const CutFile kCutFiles[] = {
    {"DOATSU.SIK", "doatsu_calc", "doatsu_report", "DOATSU.SIK"},
    {"TNZITA.DAT", "doatsu_calc", "hikae_calc", "TNZITA.DAT"},
    {"PRT_NO.TMP", "doatsu_report", "neire_report", "PRT_NO.TMP"},
    {"HIKAE.SIK", "hikae_calc", "hikae_report", "HIKAE.SIK"},
    {"YIT_HAN.DAT", "hikae_calc", "gogan_calc", "YIT_HAN.DAT"},
    {"GOGAN.SIK", "gogan_calc", "gogan_report", "GOGAN.SIK"},
    {"KAJYUU.DAT", "gogan_calc", "kuihan_calc", "KAJYUU.DAT"},
    {"JYO_TOSS.DAT", "hikae_calc", "kuihan_calc", "jyo_toss.dat"},
    {"JIS_TOSS.DAT", "hikae_calc", "kuihan_calc", "jis_toss.dat"},
    {"KUIHAN.SIK", "kuihan_calc", "kuihan_report", "KUIHAN.SIK"},
    {"HIKAE.TRL", "hikae_calc", "kekka_report", "HIKAE.TRL"},
    {"KUIHAN.KEK", "kuihan_calc", "kekka_report", "KUIHAN.KEK"},
    {"GAIRYOK.DAT", "doatsu_calc", "hikae_calc", "GAIRYOK.DAT"},
};

// The text up to the middle of its last line, without that line's end; the number of its lines
// in `lines`.
std::string cut_in_last_line(const std::string& text, std::size_t& lines) {
  const std::string whole = text.substr(0, text.size() - 1);
  const std::size_t last = whole.rfind('\n') + 1;
  lines = lines_of(text).size();
  return whole.substr(0, last + (whole.size() - last + 1) / 2);
}

class CutInItsLastLine : public ::testing::TestWithParam<CutFile> {};

TEST_P(CutInItsLastLine, IsRefusedNamingTheFile) {
  const CutFile& c = GetParam();
  TempJobDir dir;
  std::size_t lines = 0;
  const RunResult r = run_changed_job(
      {{c.file, c.after,
        [&lines](const std::string& text) { return cut_in_last_line(text, lines); }}},
      c.program);
  EXPECT_EQ(r.exit_code, 1);
  const std::string message = std::string("(ERROR)-") + c.named + " の " + std::to_string(lines) +
                              " 行目が途中で切れています(行末の改行がありません).";
  EXPECT_NE(r.err.find(utf8(message)), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Example, CutInItsLastLine, ::testing::ValuesIn(kCutFiles),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           std::erase(name, '.');
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
