// Runs a fuzz target over the files of its corpus directories without the fuzzing engine, so
// that the seeds and every input that once failed are replayed as an ordinary test.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The files an argument names: a regular file itself, or the regular files in a directory.
// An argument that names nothing readable fails the replay, so that a moved or emptied corpus
// cannot pass as replayed.
bool CollectInputs(const std::filesystem::path& argument, std::vector<std::filesystem::path>& files) {
  std::error_code error;
  if (std::filesystem::is_directory(argument, error)) {
    std::size_t found = 0;
    for (const auto& entry : std::filesystem::directory_iterator(argument, error)) {
      if (!entry.is_regular_file(error)) continue;
      files.push_back(entry.path());
      ++found;
    }
    if (error) {
      std::cerr << "cannot list the corpus folder " << argument.string() << ": " << error.message() << "\n";
      return false;
    }
    if (found == 0) {
      std::cerr << "the corpus folder " << argument.string() << " holds no input\n";
      return false;
    }
    return true;
  }
  if (std::filesystem::is_regular_file(argument, error)) {
    files.push_back(argument);
    return true;
  }
  std::cerr << "the corpus folder " << argument.string() << " does not exist\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: " << argv[0] << " CORPUS_FOLDER_OR_FILE...\n";
    return 1;
  }
  std::vector<std::filesystem::path> files;
  for (int i = 1; i < argc; ++i) {
    if (!CollectInputs(argv[i], files)) return 1;
  }
  for (const auto& file : files) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
      std::cerr << "cannot read the corpus input " << file.string() << "\n";
      return 1;
    }
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << "replayed " << files.size() << " inputs\n";
  return 0;
}
