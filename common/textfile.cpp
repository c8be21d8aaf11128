#include "textfile.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "frame.h"

namespace {

constexpr std::string_view kTemporaryPrefix = ".qw-writing-";

bool is_temporary(std::string_view entry) {
  return entry.starts_with(kTemporaryPrefix);
}

// The entries of the current directory by upper-case name. A job directory holds hundreds of
// files, and listing it for every open made a run's cost grow with files times opens: it is
// listed at the first lookup and then kept true by this program's own creations and removals.
// What another program writes is seen after forget_file_names() (called when this program has
// run another one), or when an open for reading misses.
class DirectoryIndex {
 public:
  const std::vector<std::string>& matches(const std::string& name, bool relist_on_miss) {
    if (!current() || (relist_on_miss && !entries_.contains(upper(name)))) rebuild();
    const auto it = entries_.find(upper(name));
    return it == entries_.end() ? none_ : it->second;
  }
  void add(const std::string& entry) {
    std::vector<std::string>& list = entries_[upper(entry)];
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
  }
  void erase(const std::string& entry) {
    const auto it = entries_.find(upper(entry));
    if (it == entries_.end()) return;
    std::erase(it->second, entry);
    if (it->second.empty()) entries_.erase(it);
  }
  void forget() { listed_ = false; }
  // The temporary files found by the last listing (a killed run's), handed over once.
  std::vector<std::string> take_temporaries() {
    if (!current()) rebuild();
    return std::exchange(temporaries_, {});
  }

 private:
  static std::string upper(const std::string& name) {
    std::string key = name;
    for (char& c : key) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return key;
  }
  // The current directory, by path and identity: tests change directories, and a removed
  // directory's inode may come back as another one.
  struct Place {
    std::string path;
    dev_t dev = 0;
    ino_t ino = 0;
    bool operator==(const Place&) const = default;
  };
  static Place current_place() {
    Place place;
    char path[4096];
    struct stat st {};
    if (!getcwd(path, sizeof path) || stat(".", &st) != 0) return place;
    return {path, st.st_dev, st.st_ino};
  }
  bool current() { return listed_ && current_place() == place_; }
  void rebuild() {
    entries_.clear();
    temporaries_.clear();
    place_ = current_place();
    listed_ = !place_.path.empty();
    DIR* dir = opendir(".");
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
      if (is_temporary(entry->d_name)) {
        temporaries_.emplace_back(entry->d_name);
      } else {
        add(entry->d_name);
      }
    }
    closedir(dir);
  }

  std::unordered_map<std::string, std::vector<std::string>> entries_;
  std::vector<std::string> temporaries_;
  const std::vector<std::string> none_;
  bool listed_ = false;
  Place place_;
};

DirectoryIndex directory_index;

// What an error stop removes.
std::vector<std::string> open_temporaries;
std::vector<std::string> scratch_files;

// Beside the file, so that the rename stays within one file system.
std::string temporary_name(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  return name.substr(0, base) + std::string(kTemporaryPrefix) + std::to_string(getpid()) + "-" +
         name.substr(base);
}

// The temporary file's process, from its name; 0 when the name holds none.
pid_t temporary_owner(const std::string& entry) {
  const char* digits = entry.c_str() + kTemporaryPrefix.size();
  char* end = nullptr;
  const long pid = std::strtol(digits, &end, 10);
  return end != digits && *end == '-' && pid > 0 ? static_cast<pid_t>(pid) : 0;
}

// Whether the process that wrote a temporary file has ended. A process killed with the run that
// started it stays a zombie until something reaps it (in a container whose first process does not,
// for as long as the container lives), and a signal still reaches one.
bool process_ended(pid_t pid) {
  if (kill(pid, 0) != 0) return errno == ESRCH;
  char path[32];
  std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
  std::FILE* stat_file = std::fopen(path, "rb");
  if (!stat_file) return false;
  char line[512];
  const bool got = std::fgets(line, sizeof line, stat_file) != nullptr;
  std::fclose(stat_file);
  // "pid (name) state ...": the name may hold anything, the state follows its last ')'.
  const char* name_end = got ? std::strrchr(line, ')') : nullptr;
  return name_end && name_end[1] == ' ' && (name_end[2] == 'Z' || name_end[2] == 'X');
}

std::string folder_message(const std::string& entry) {
  return "(ERROR)-" + entry + " はファイルではなくフォルダです.";
}

// The file a test stops in the middle of (QW_TEST_HOLD_WRITING), to be killed there.
const std::string& held_file() {
  static const std::string name = [] {
    const char* held = std::getenv("QW_TEST_HOLD_WRITING");
    return std::string(held ? held : "");
  }();
  return name;
}

std::string find_entry(const std::string& name, bool relist_on_miss) {
  const std::vector<std::string>& found = directory_index.matches(name, relist_on_miss);
  if (found.size() > 1) {
    fatal("(ERROR)-ファイル名が大文字と小文字の違いだけで重なっています: " + found[0] + " と " +
          found[1] + ".");
  }
  return found.empty() ? "" : found[0];
}

}  // namespace

std::string find_file(const std::string& name) {
  return find_entry(name, false);
}

bool file_exists(const std::string& name) {
  return !find_file(name).empty();
}

void remove_file(const std::string& name) {
  std::erase(scratch_files, name);
  const std::string found = find_file(name);
  if (!found.empty() && std::remove(found.c_str()) == 0) directory_index.erase(found);
}

bool rename_file(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  directory_index.erase(from);
  directory_index.add(to);
  return true;
}

void forget_file_names() {
  directory_index.forget();
}

void mark_scratch_file(const std::string& name) {
  if (std::find(scratch_files.begin(), scratch_files.end(), name) == scratch_files.end()) {
    scratch_files.push_back(name);
  }
}

void remove_unfinished_files() {
  for (const std::string& temporary : std::exchange(open_temporaries, {})) {
    ::unlink(temporary.c_str());
  }
  // A scratch file lies under the very name it was written under; nothing here may end the run
  // again.
  for (const std::string& scratch : std::exchange(scratch_files, {})) {
    if (::unlink(scratch.c_str()) == 0) directory_index.erase(scratch);
  }
}

void remove_left_temporaries() {
  for (const std::string& entry : directory_index.take_temporaries()) {
    const pid_t owner = temporary_owner(entry);
    if (owner != 0 && process_ended(owner)) ::unlink(entry.c_str());
  }
}

TextReader::~TextReader() {
  close();
}

bool TextReader::open(const std::string& name, WrittenBy writer) {
  close();
  name_ = name;
  writer_ = writer;
  line_number_ = 0;
  at_end_ = false;
  const std::string found = find_entry(name, true);
  if (found.empty()) return false;
  file_ = std::fopen(found.c_str(), "rb");
  if (!file_) return false;
  // A folder opens as an empty file: it would read as a file cut short.
  struct stat st {};
  if (fstat(fileno(file_), &st) == 0 && S_ISDIR(st.st_mode)) {
    fatal(folder_message(found));
  }
  return true;
}

void TextReader::open_or_fatal(const std::string& name, const std::string& missing_message,
                               WrittenBy writer) {
  if (!open(name, writer)) fatal(missing_message);
}

void TextReader::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

// The byte that DOS editors leave after the last line: as the file's last byte it ends the file,
// as text mode read it on the original platform.
constexpr int kEndOfFileByte = 0x1A;

bool TextReader::at_last_byte() {
  const int next = std::getc(file_);
  if (next == EOF) return true;
  std::ungetc(next, file_);
  return false;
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
    if (c == kEndOfFileByte && at_last_byte()) break;
    text.push_back(static_cast<char>(c));
  }
  if (!newline && text.empty()) {
    at_end_ = true;
    return false;
  }
  if (newline && !text.empty() && text.back() == '\r') text.pop_back();
  ++line_number_;
  if (!newline && writer_ == WrittenBy::suite) {
    fatal("(ERROR)-" + name_ + " の " + std::to_string(line_number_) +
          " 行目が途中で切れています(行末の改行がありません).");
  }
  if (text.size() + (newline ? 1 : 0) > buf_size - 1) {
    fatal("(ERROR)-" + name_ + " の " + std::to_string(line_number_) + " 行目が長すぎます(" +
          std::to_string(buf_size - 1) + " バイトまで).");
  }
  if (newline) text.push_back('\n');
  line = std::move(text);
  return true;
}

TextWriter::~TextWriter() {
  discard();
}

bool TextWriter::create(const std::string& name) {
  if (file_) close();
  name_ = name;
  failed_ = false;
  cause_ = 0;
  folder_.clear();
  const std::string found = find_file(name);
  struct stat old {};
  const bool replacing = !found.empty() && stat(found.c_str(), &old) == 0;
  if (replacing && S_ISDIR(old.st_mode)) {
    folder_ = found;
    return false;
  }
  // A file that may not be written stays as it is, as it did when files were written in place.
  if (replacing && access(found.c_str(), W_OK) != 0) {
    fail();
    return false;
  }
  replaced_ = found != name ? found : "";
  temp_name_ = temporary_name(name);
  file_ = std::fopen(temp_name_.c_str(), "wb");
  if (!file_) {
    fail();
    return false;
  }
  open_temporaries.push_back(temp_name_);
  if (replacing) fchmod(fileno(file_), old.st_mode & 07777);
  hold_ = !held_file().empty() && held_file() == name;
  return true;
}

void TextWriter::create_or_fatal(const std::string& name, const std::string& message) {
  if (create(name)) return;
  // The cause first, then the text that the program gives for a file it cannot create.
  const std::string cause = folder_.empty() ? "" : folder_message(folder_) + "\n";
  fatal(cause +
        with_cause(message.empty() ? "(ERROR)-ファイル(" + name + ")が作成できません." : message));
}

void TextWriter::write(std::string_view text) {
  if (!file_) return;
  // Each "\n" as CR LF. A record (a page-data line, a figure's stroke) goes out in one write from
  // a buffer on the stack: the programs write hundreds of thousands of them.
  char buffer[512];
  std::size_t used = 0;
  const auto put = [&](const char* bytes, std::size_t n) {
    if (used + n > sizeof buffer) {
      if (fwrite_unlocked(buffer, 1, used, file_) != used) fail();
      used = 0;
    }
    if (n > sizeof buffer) {
      if (fwrite_unlocked(bytes, 1, n, file_) != n) fail();
      return;
    }
    std::memcpy(buffer + used, bytes, n);
    used += n;
  };
  const char* run = text.data();
  const char* const end = run + text.size();
  while (run != end) {
    const auto* newline =
        static_cast<const char*>(std::memchr(run, '\n', static_cast<std::size_t>(end - run)));
    put(run, static_cast<std::size_t>((newline ? newline : end) - run));
    if (!newline) break;
    put("\r\n", 2);
    run = newline + 1;
  }
  if (used > 0 && fwrite_unlocked(buffer, 1, used, file_) != used) fail();
  if (hold_) {
    // Part of the file on disk and the rest not yet: the moment a kill would cut it. A test that
    // went away without its kill leaves no program waiting for long.
    std::fflush(file_);
    alarm(60);
    for (;;) pause();
  }
}

// Report pages print thousands of short records: one vsnprintf into a buffer on the stack, and a
// second only for a text that does not fit.
static std::string vformat(const char* fmt, va_list args) {
  char buf[512];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(buf, sizeof buf, fmt, copy);
  va_end(copy);
  if (n <= 0) return "";
  const auto size = static_cast<std::size_t>(n);
  if (size < sizeof buf) return std::string(buf, size);
  std::string text(size, '\0');
  std::vsnprintf(text.data(), size + 1, fmt, args);
  return text;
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
  if (std::fflush(file_) != 0 || std::ferror(file_)) fail();
  if (std::fclose(file_) != 0) fail();
  file_ = nullptr;
  std::erase(open_temporaries, temp_name_);
  // The file lives under the name as given. An entry that differs from it only in case is
  // replaced and then renamed, so that one of the two names holds the file, whole, at any moment.
  const std::string& target = replaced_.empty() ? name_ : replaced_;
  if (failed_ || !rename_file(temp_name_, target)) {
    if (!failed_) fail();
    ::unlink(temp_name_.c_str());
    fatal(with_cause("(ERROR)-ファイル(" + name_ + ")に書き込めません."));
  }
  if (target != name_ && !rename_file(target, name_)) {
    fail();
    fatal(with_cause("(ERROR)-ファイル(" + name_ + ")に書き込めません."));
  }
}

void TextWriter::fail() {
  if (!failed_) cause_ = errno;
  failed_ = true;
}

std::string TextWriter::with_cause(const std::string& text) const {
  return cause_ == 0 ? text : text + " (" + std::strerror(cause_) + ")";
}

void TextWriter::discard() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
  ::unlink(temp_name_.c_str());
  std::erase(open_temporaries, temp_name_);
}

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = vformat(fmt, args);
  va_end(args);
  return text;
}
