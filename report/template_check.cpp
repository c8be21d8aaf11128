#include "template_check.h"

#include <cctype>
#include <set>

// The lines of a text, without their "\n".
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.emplace_back(text.substr(start, end - start));
  return lines;
}

// Items separated by commas; a comma between two double quotes belongs to its cell.
std::vector<std::string> split_items(const std::string& line) {
  std::vector<std::string> items(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const bool quoted = i > 0 && line[i - 1] == '"' && i + 1 < line.size() && line[i + 1] == '"';
    if (line[i] == ',' && !quoted)
      items.emplace_back();
    else
      items.back().push_back(line[i]);
  }
  return items;
}

namespace {

bool is_number(const std::string& s) {
  if (s.empty() || s.size() > 4) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// "$" begins a value field $NN^* or the markup $S, $U, $Z, nothing else. A "$" byte is never
// the second byte of a Shift-JIS character, so a byte scan is safe.
bool dollars_ok(const std::string& line) {
  for (std::size_t i = line.find('$'); i != std::string::npos; i = line.find('$', i + 1)) {
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    const bool field = i + 2 < line.size() && std::isdigit(static_cast<unsigned char>(next)) &&
                       std::isdigit(static_cast<unsigned char>(line[i + 2]));
    if (!field && next != 'S' && next != 'U' && next != 'Z') return false;
  }
  return true;
}

bool alignment_ok(const std::string& item) {
  return item == "1" || item == "2" || item == "3" || item == "@";
}

bool border_ok(const std::string& item) {
  if (item == "@") return true;
  if (item.size() != 4) return false;
  for (char c : item)
    if (c < '0' || c > '2') return false;
  return true;
}

// Half-width columns of a line on the page: one per Shift-JIS byte, none for the markup $S, $U
// and $Z (the page of the viewer is 84 columns wide). A field counts its placeholder, "$00^^"
// five columns.
std::size_t columns(const std::string& line) {
  std::size_t markup = 0;
  for (std::size_t i = line.find('$'); i != std::string::npos; i = line.find('$', i + 1)) {
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    if (next == 'S' || next == 'U' || next == 'Z') markup += 2;
  }
  return line.size() - markup;
}

constexpr std::size_t kPageColumns = 84;

// The first cell of a row whose text (trailing blanks aside) is wider than its columns, a
// merged run counting the widths of all its columns; the column count when every text fits. A
// comma written between double quotes prints as one column.
std::size_t first_overfull_cell(const std::vector<std::size_t>& widths,
                                const std::vector<std::string>& cells) {
  for (std::size_t c = 0; c < cells.size();) {
    std::size_t end = c + 1, room = widths[c];
    for (; end < cells.size() && cells[end] == "@"; ++end) room += widths[end];
    const std::string text = cells[c].substr(0, cells[c].find_last_not_of(' ') + 1);
    std::size_t quoted = 0;
    for (std::size_t i = text.find("\",\""); i != std::string::npos; i = text.find("\",\"", i + 1))
      ++quoted;
    if (columns(text) - 2 * quoted > room) return c;
    c = end;
  }
  return cells.size();
}

std::string check_table(const std::vector<std::string>& lines) {
  const std::vector<std::string> header = split_items(lines[1]);
  if (header.size() != 4 || header[3] != "0") return "table header";
  for (const std::string& h : header)
    if (!is_number(h)) return "table header";
  const std::size_t rows = std::stoul(header[0]), columns = std::stoul(header[1]);
  if (rows < 1 || rows > 20 || columns < 2 || columns > 10) return "table size";
  const std::size_t body = 3 + 3 * rows;
  if (lines.size() != body && lines.size() != body + 1) return "row groups";
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (split_items(lines[i]).size() != columns) return "items on line " + std::to_string(i + 1);
    if (!dollars_ok(lines[i])) return "dollar on line " + std::to_string(i + 1);
  }
  int total = 0;
  std::vector<std::size_t> widths;
  for (const std::string& w : split_items(lines[2])) {
    if (!is_number(w)) return "column widths";
    total += std::stoi(w);
    widths.push_back(std::stoul(w));
  }
  if (total < 24 || total > 82) return "table width";
  for (std::size_t r = 0; r < rows; ++r) {
    const std::vector<std::string> align = split_items(lines[3 + 3 * r]);
    const std::vector<std::string> cells = split_items(lines[4 + 3 * r]);
    const std::vector<std::string> border = split_items(lines[5 + 3 * r]);
    if (cells[0] == "@") return "row begins merged";
    for (std::size_t c = 0; c < columns; ++c) {
      if (!alignment_ok(align[c]) || !border_ok(border[c]))
        return "codes of row " + std::to_string(r + 1);
      if ((align[c] == "@") != (cells[c] == "@") || (border[c] == "@") != (cells[c] == "@"))
        return "merged cells of row " + std::to_string(r + 1);
    }
    if (const std::size_t c = first_overfull_cell(widths, cells); c < columns)
      return "cell " + std::to_string(c + 1) + " of row " + std::to_string(r + 1) +
             " narrower than its text";
  }
  // The closing line repeats the merges of the last row (CW_SIJ06, YKEKKA10).
  if (lines.size() == body + 1) {
    const std::vector<std::string> last = split_items(lines[body - 2]);
    const std::vector<std::string> closing = split_items(lines[body]);
    for (std::size_t c = 0; c < columns; ++c)
      if ((closing[c] == "@") != (last[c] == "@") || !border_ok(closing[c]))
        return "closing border line";
  }
  return "";
}

// "L x1 y1 x2 y2 0 3" and "P x1 y1 xc yc x3 y3 3", each coordinate in four columns.
bool command_ok(const std::string& line, int height) {
  const char kind = line.empty() ? '\0' : line[0];
  const std::size_t coordinates = kind == 'L' ? 4 : kind == 'P' ? 6 : 0;
  const std::string tail = kind == 'L' ? " 0 3" : " 3";
  if (coordinates == 0 || line.size() != 1 + 5 * coordinates + tail.size()) return false;
  if (line.compare(1 + 5 * coordinates, std::string::npos, tail) != 0) return false;
  for (std::size_t k = 0; k < coordinates; ++k) {
    const std::string field = line.substr(1 + 5 * k, 5);
    if (field[0] != ' ' || field[4] == ' ') return false;
    const std::size_t digits = field.find_first_not_of(' ');
    if (!is_number(field.substr(digits))) return false;
    if (k % 2 == 1 && std::stoi(field) > 100 * height) return false;
  }
  return true;
}

std::string check_overlay(const std::vector<std::string>& lines) {
  // The height may stand after more than one blank ("45  9").
  const std::string& size = lines[1];
  const std::size_t digits = size.find_first_not_of(' ', 3);
  if (size.size() < 4 || (size.compare(0, 3, "45 ") != 0 && size.compare(0, 3, "46 ") != 0) ||
      digits == std::string::npos || !is_number(size.substr(digits)))
    return "overlay size line";
  const int height = std::stoi(size.substr(digits));
  for (std::size_t i = 2; i < lines.size(); ++i)
    if (!command_ok(lines[i], height)) return "command on line " + std::to_string(i + 1);
  return "";
}

}  // namespace

std::string check_entry(const TemplateEntry& entry) {
  if (entry.text.empty() || entry.text.back() != '\n') return "last line end";
  const std::vector<std::string> lines = split_lines(entry.text);
  if (lines.size() < 2 || lines[0] != entry.name) return "line 1 is not the own name";
  if (entry.name.ends_with(".PZK")) return check_overlay(lines);
  if (!entry.name.ends_with(".PFM")) return "extension";
  if (lines[1].find(',') != std::string::npos)
    return lines.size() < 3 ? "table" : check_table(lines);
  if (!is_number(lines[1]) || std::stoul(lines[1]) + 2 != lines.size() || lines.size() > 60)
    return "line count";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!dollars_ok(lines[i])) return "dollar";
    if (columns(lines[i]) > kPageColumns) return "line " + std::to_string(i + 1) + " too wide";
  }
  return "";
}

std::string with_fields(std::string_view text,
                        const std::function<std::string(const std::string&, std::size_t)>& value) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const bool field = text[i] == '$' && i + 2 < text.size() &&
                       std::isdigit(static_cast<unsigned char>(text[i + 1])) &&
                       std::isdigit(static_cast<unsigned char>(text[i + 2]));
    if (!field) {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t end = i + 3;
    while (end < text.size() && text[end] == '^') ++end;
    out += value(std::string(text.substr(i + 1, 2)), end - i);
    i = end;
  }
  return out;
}

namespace {

// A cell with each "$NN^*" replaced by the value of field NN, or by blanks of its width.
std::string filled(const std::string& cell, const std::map<std::string, std::string>& values) {
  return with_fields(cell, [&](const std::string& number, std::size_t width) {
    const auto value = values.find(number);
    return value != values.end() ? value->second : std::string(width, ' ');
  });
}

}  // namespace

std::string overfull_filled_cell(std::string_view template_text,
                                 const std::map<std::string, std::string>& values) {
  std::vector<std::string> lines = split_lines(template_text);
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
  }
  if (lines.size() < 3 || lines[1].find(',') == std::string::npos) return "";
  std::vector<std::size_t> widths;
  for (const std::string& w : split_items(lines[2])) widths.push_back(std::stoul(w));
  for (std::size_t r = 0; 4 + 3 * r < lines.size(); ++r) {
    const std::vector<std::string> align = split_items(lines[3 + 3 * r]);
    std::vector<std::string> cells = split_items(lines[4 + 3 * r]);
    if (cells.size() != widths.size() || align.size() != widths.size())
      return "row " + std::to_string(r + 1) + ": items";
    for (std::size_t c = 0; c < cells.size(); ++c) {
      cells[c] = filled(cells[c], values);
      // A value cell is printed flush right: the blanks that lead its value print nothing.
      if (align[c] == "1") cells[c].erase(0, cells[c].find_first_not_of(' '));
    }
    if (const std::size_t c = first_overfull_cell(widths, cells); c < cells.size())
      return "row " + std::to_string(r + 1) + " cell " + std::to_string(c + 1) + ": " + cells[c];
  }
  return "";
}

std::vector<std::string> check_set(std::span<const TemplateEntry> set) {
  std::set<std::string_view> catalogue_names;
  for (const TemplateEntry& entry : catalogue_entries()) catalogue_names.insert(entry.name);
  std::vector<std::string> faults;
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < set.size(); ++i) {
    const TemplateEntry& entry = set[i];
    const std::string name(entry.name);
    if (const std::string fault = check_entry(entry); !fault.empty())
      faults.push_back(name + ": " + fault);
    if (!names.insert(entry.name).second) faults.push_back(name + ": twice in the set");
    if (catalogue_names.contains(entry.name)) faults.push_back(name + ": also in the catalogue");
    // CYANMO4.PZK lies over CYANMO41.PFM and CYANMO42.PFM: the stem may lead a longer one. An
    // overlay of a catalogue template (CW_SYM10.PZK) follows it across the two sets.
    const std::string stem = name.substr(0, name.size() - 4);
    if (entry.name.ends_with(".PZK") && !catalogue_names.contains(stem + ".PFM") &&
        (i == 0 || !set[i - 1].name.ends_with(".PFM") || !set[i - 1].name.starts_with(stem)))
      faults.push_back(name + ": not right after its template");
  }
  return faults;
}
