// write_files SOURCE_DIR TARGET_DIR NAME...
// Writes the named files of SOURCE_DIR into TARGET_DIR, each with one open, write and close under
// a temporary name and one rename into place: the floor that a program writing the same bytes,
// each file whole or absent at any moment, cannot go below.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: write_files SOURCE_DIR TARGET_DIR NAME...\n");
    return 2;
  }
  const std::string source = argv[1], target = argv[2];
  std::vector<std::string> contents;
  for (int i = 3; i < argc; ++i) {
    std::ifstream in(source + "/" + argv[i], std::ios::binary);
    contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  for (int i = 3; i < argc; ++i) {
    const std::string& bytes = contents[static_cast<std::size_t>(i - 3)];
    const std::string path = target + "/" + argv[i];
    const std::string temporary = target + "/.qw-writing-" + argv[i];
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0 || std::rename(temporary.c_str(), path.c_str()) != 0) {
      std::fprintf(stderr, "write_files: cannot write %s\n", argv[i]);
      return 1;
    }
  }
  return 0;
}
