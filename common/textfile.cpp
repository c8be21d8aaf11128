#include "textfile.h"

#include <dirent.h>
#include <strings.h>

#include <cstdarg>
#include <vector>

#include "frame.h"

std::string find_file(const std::string& name) {
  DIR* dir = opendir(".");
  if (!dir) return "";
  std::string found;
  while (const dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) != 0) continue;
    if (!found.empty()) {
      std::string other = entry->d_name;
      closedir(dir);
      fatal("(ERROR)-ファイル名が大文字と小文字の違いだけで重なっています: " + found + " と " +
            other + ".");
    }
    found = entry->d_name;
  }
  closedir(dir);
  return found;
}

bool file_exists(const std::string& name) {
  return !find_file(name).empty();
}

void remove_file(const std::string& name) {
  const std::string found = find_file(name);
  if (!found.empty()) std::remove(found.c_str());
}

TextReader::~TextReader() {
  close();
}

bool TextReader::open(const std::string& name) {
  close();
  name_ = name;
  line_number_ = 0;
  at_end_ = false;
  const std::string found = find_file(name);
  if (found.empty()) return false;
  file_ = std::fopen(found.c_str(), "rb");
  return file_ != nullptr;
}

void TextReader::open_or_fatal(const std::string& name, const std::string& missing_message) {
  if (!open(name)) fatal(missing_message);
}

void TextReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool TextReader::read_line(std::string& line, std::size_t buf_size) {
  if (!file_ || at_end_) {
    at_end_ = true;
    return false;
  }
  std::string text;
  int c;
  bool newline = false;
  while ((c = std::getc(file_)) != EOF) {
    if (c == '\n') {
      newline = true;
      break;
    }
    text.push_back(static_cast<char>(c));
  }
  if (!newline && text.empty()) {
    at_end_ = true;
    return false;
  }
  if (newline && !text.empty() && text.back() == '\r') text.pop_back();
  ++line_number_;
  if (text.size() + (newline ? 1 : 0) > buf_size - 1) {
    fatal("(ERROR)-" + name_ + " の " + std::to_string(line_number_) + " 行目が長すぎます(" +
          std::to_string(buf_size - 1) + " バイトまで).");
  }
  if (newline) text.push_back('\n');
  line = std::move(text);
  return true;
}

TextWriter::~TextWriter() {
  if (file_) std::fclose(file_);
}

bool TextWriter::create(const std::string& name) {
  if (file_) close();
  name_ = name;
  failed_ = false;
  // The file lives under the name as given: another entry differing only in case is replaced.
  const std::string found = find_file(name);
  if (!found.empty() && found != name) std::remove(found.c_str());
  file_ = std::fopen(name.c_str(), "wb");
  return file_ != nullptr;
}

void TextWriter::create_or_fatal(const std::string& name, const std::string& message) {
  if (!create(name)) {
    fatal(message.empty() ? "(ERROR)-ファイル(" + name + ")が作成できません." : message);
  }
}

void TextWriter::write(const std::string& text) {
  if (!file_) return;
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  if (std::fwrite(out.data(), 1, out.size(), file_) != out.size()) failed_ = true;
}

static std::string vformat(const char* fmt, va_list args) {
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return "";
  std::vector<char> buf(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(buf.data(), buf.size(), fmt, args);
  return std::string(buf.data(), static_cast<std::size_t>(n));
}

void TextWriter::printf(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = vformat(fmt, args);
  va_end(args);
  write(text);
}

void TextWriter::close() {
  if (!file_) return;
  if (std::fflush(file_) != 0 || std::ferror(file_)) failed_ = true;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  if (failed_) fatal("(ERROR)-ファイル(" + name_ + ")に書き込めません.");
}

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = vformat(fmt, args);
  va_end(args);
  return text;
}
