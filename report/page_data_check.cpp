#include "page_data_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "common/textfile.h"
#include "template_check.h"
#include "tests/job_dir.h"

namespace {

namespace fs = std::filesystem;

// Fields that a page group fills although the template it follows lacks them: the viewer drops
// them, and the page data keeps the lines as the report writes them.
struct KnownExtraField {
  std::string_view template_name;
  std::string_view field;  // one field number, or several separated by blanks
  std::string_view reason;
};
const KnownExtraField kKnownExtraFields[] = {
    {"HYOJN1.PFM", "98",
     "the passive seismic table repeats k after its caption template, which holds only $99"},
    {"NIKEN1.PFM", "98",
     "the tie-length pages write k after the normal-case caption template, which holds only $99"},
    {"TKEKKA12.PFM", "02 12 40",
     "the final tie table writes the tie lengths also into the relieving platform's tables"},
    {"TKEKKA13.PFM", "02 40",
     "the final tie table writes the tie lengths also into the relieving platform's tables"},
    {"TKEKKA22.PFM", "02 12 40",
     "the final tie table writes the tie lengths also into the relieving platform's tables"},
    {"TKEKKA23.PFM", "02 40",
     "the final tie table writes the tie lengths also into the relieving platform's tables"},
    {"YKEKKA10.PFM", "99 01 11 21 31",
     "the anchor sheet pile's final table writes its name, limits and two-field verdict into the "
     "sheet-pile result tables"},
    {"YKEKKA11.PFM", "99 01 21",
     "the anchor sheet pile's final table writes its name, limits and two-field verdict into the "
     "sheet-pile result tables"},
    {"YKEKKA20.PFM", "99 01 11 21 31",
     "the anchor sheet pile's final table writes its name, limits and two-field verdict into the "
     "sheet-pile result tables"},
    {"YKEKKA21.PFM", "99 01 21",
     "the anchor sheet pile's final table writes its name, limits and two-field verdict into the "
     "sheet-pile result tables"},
    {"KU_BETA.PFM", "99", "the design-standard pages write \"(2)\", which the template lacks"},
    {"KU_JUSN.PFM", "99", "the centroid block writes its block number, which the template lacks"},
};

bool known_extra(const std::string& template_name, const std::string& field) {
  for (const KnownExtraField& k : kKnownExtraFields) {
    if (k.template_name != template_name) continue;
    for (std::size_t at = 0; at < k.field.size(); at += 3) {
      if (k.field.substr(at, 2) == field) return true;
    }
  }
  return false;
}

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// The text of a named template or figure, wherever the source allows it to lie.
class TemplateFinder {
 public:
  explicit TemplateFinder(TemplateSource source) : source_(source) {
    if (source_ == TemplateSource::job_directory) return;
    for (const TemplateEntry& entry : catalogue_entries()) catalogue_[entry.name] = entry.text;
  }

  std::optional<std::string> find(const std::string& name) const {
    if (const std::string path = find_file(name); !path.empty()) return read_bytes(path);
    if (source_ == TemplateSource::job_directory) return std::nullopt;
    if (const fs::path outside = fs::path(suite_template_dir()) / name; fs::exists(outside))
      return read_bytes(outside);
    if (const auto entry = catalogue_.find(name); entry != catalogue_.end())
      return std::string(entry->second);
    return std::nullopt;
  }

 private:
  TemplateSource source_;
  std::map<std::string_view, std::string_view> catalogue_;
};

// One page-data file read as the viewer reads it. Each line kind has its own step.
class PageDataReader {
 public:
  PageDataReader(const TemplateFinder& finder, PageDataCounts& counts)
      : finder_(finder), counts_(counts) {}

  void line(const std::string& text, std::size_t number) {
    if (text.starts_with("$R")) {
      end_keep_block();
      keep_ = KeepBlock{std::atoi(text.c_str() + 2), number, 0, -1, {}, false, false};
    } else if (text.starts_with("$M")) {
      heading(text, number);
    } else if (is_placement(text)) {
      placement(text);
    } else if (is_field(text)) {
      field(text);
    }
  }

  // The block of the last "$R" ends where the next one begins, at a heading or a new page after
  // its first placement, or at the end of the file. Its count is the lines of the templates after
  // the "$R" up to one of them: as a rule the closing BLANK00.PFM, where a writer counts the notes
  // after that too the whole block, and where a page group places templates that it keeps apart
  // after the kept ones (the anchorage pages: the effective-width pages before the lateral-constant
  // chart), the last template it keeps. A count that splits a template or runs past the block
  // fails.
  void end_keep_block() {
    if (!keep_) return;
    // A block that opens with a figure alone keeps the figure's lines, which the writer states.
    if (!keep_->figure_alone) {
      const bool on_boundary = std::find(keep_->boundaries.begin(), keep_->boundaries.end(),
                                         keep_->stated) != keep_->boundaries.end();
      EXPECT_TRUE(on_boundary) << "the \"$R\" of line " << keep_->line << " keeps " << keep_->stated
                               << " lines, the templates after it place " << keep_->through_blank
                               << " up to the closing blank line and " << keep_->placed
                               << " in all";
    }
    ++counts_.keep_blocks;
    keep_.reset();
  }

  // The table placed last, its fields filled, fits its cells as the viewer prints it.
  void check_filled_cells() {
    if (!current_.empty()) {
      const std::string fault = overfull_filled_cell(current_text_, values_);
      EXPECT_EQ(fault, "") << current_ << " does not hold its text";
    }
    values_.clear();
  }

 private:
  static bool is_placement(const std::string& text) {
    return text.size() > 2 && text[0] == '$' &&
           std::string_view("01HF").find(text[1]) != std::string_view::npos;
  }
  static bool is_field(const std::string& text) {
    return text.size() >= 4 && std::isdigit(static_cast<unsigned char>(text[0])) &&
           std::isdigit(static_cast<unsigned char>(text[1])) && text.compare(2, 2, "  ") == 0;
  }

  // A heading inside a keep block is one of its lines. A heading that follows printed lines on
  // its page and is followed on that page by a template or figure must stand inside a keep block
  // (a "$R" before it that counts it and what follows), or the viewer may leave it alone at the
  // foot of the page.
  void heading(const std::string& text, std::size_t number) {
    if (keep_ && keep_->any_placed) end_keep_block();
    if (keep_) ++keep_->placed;
    if (!pending_heading_ && !keep_ && !fresh_page_) {
      pending_heading_ = "line " + std::to_string(number) + " (" + text + ")";
    }
  }

  // The placement after headings decides: a new page takes the headings with it.
  void settle_heading(bool new_page) {
    if (pending_heading_ && !new_page) {
      ADD_FAILURE() << "the heading of " << *pending_heading_
                    << " follows printed lines on its page outside a \"$R\" block: it may stand "
                       "alone at the foot of the page";
    }
    pending_heading_.reset();
  }

  // "$0  NAME.PFM    FIG.PZK", "$0" + blanks + "FIG.PZK", "$H  NAME.PFM": every name must exist;
  // a template becomes the one that field lines fill.
  void placement(const std::string& text) {
    check_filled_cells();
    if (text[1] == '1' && keep_ && keep_->any_placed) end_keep_block();
    const std::vector<std::string> names = words(text.substr(2));
    if (text[1] == '0' || text[1] == '1') {
      settle_heading(text[1] == '1');
      // A page holds printed lines once anything but the empty template stands on it.
      const bool blank = names.size() == 1 && names[0] == "BLANK00.PFM";
      fresh_page_ = text[1] == '1' ? blank : fresh_page_ && blank;
    }
    for (const std::string& name : names) {
      const std::optional<std::string> found = finder_.find(name);
      EXPECT_TRUE(found.has_value()) << name << " is nowhere";
      if (name.ends_with(".PFM") && name == names[0]) {
        current_ = name;
        current_text_ = found.value_or("");
        ++counts_.placements;
        // A repeat header is counted where it is first placed; a repeat footer stands at the foot
        // of the pages, outside the lines the block keeps.
        if (keep_ && text[1] != 'H' && text[1] != 'F') {
          keep_->placed += template_page_lines(current_text_);
          keep_->boundaries.push_back(keep_->placed);
          keep_->any_placed = true;
          if (name == "BLANK00.PFM" && keep_->through_blank < 0) {
            keep_->through_blank = keep_->placed;
          }
        }
      } else if (names.size() == 1 && keep_ && !keep_->any_placed) {
        keep_->figure_alone = true;
        keep_->any_placed = true;
      }
    }
  }

  void field(const std::string& text) {
    ASSERT_FALSE(current_.empty()) << "a field before any template";
    const std::string nn = text.substr(0, 2);
    values_[nn] = text.substr(4);
    if (!known_extra(current_, nn)) {
      EXPECT_NE(current_text_.find("$" + nn), std::string::npos) << current_ << " lacks $" << nn;
    }
    ++counts_.fields;
  }

  struct KeepBlock {
    int stated;
    std::size_t line;
    int placed = 0;
    int through_blank = -1;       // the lines up to the first BLANK00.PFM, once placed
    std::vector<int> boundaries;  // the lines up to each template placed
    bool any_placed = false;
    bool figure_alone = false;
  };

  const TemplateFinder& finder_;
  PageDataCounts& counts_;
  std::optional<KeepBlock> keep_;
  bool fresh_page_ = true;                      // nothing printed yet on the current page
  std::optional<std::string> pending_heading_;  // a heading outside a keep block, on a used page
  std::string current_;                         // the template that field lines fill
  std::string current_text_;  // its text (only "$NN" is looked for, a byte scan in CP932)
  std::map<std::string, std::string> values_;  // the fields given to it
};

}  // namespace

std::string suite_template_dir() {
  return bin_dir() + "/../templates";
}

PageDataCounts check_page_data(TemplateSource source) {
  const TemplateFinder finder(source);
  PageDataCounts counts;
  for (const auto& entry : fs::directory_iterator(".")) {
    std::string extension = entry.path().extension();
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (extension != ".PDT") continue;
    ++counts.pages;
    const std::string pdt = entry.path().filename();
    PageDataReader reader(finder, counts);
    const std::vector<std::string> lines = lines_of(read_job_file(pdt));
    // Lines 1 and 2 are the title and the run line.
    for (std::size_t i = 2; i < lines.size(); ++i) {
      SCOPED_TRACE(pdt + " line " + std::to_string(i + 1) + ": " + lines[i]);
      reader.line(lines[i], i + 1);
    }
    SCOPED_TRACE(pdt + " at its end");
    reader.check_filled_cells();
    reader.end_keep_block();
  }
  return counts;
}
