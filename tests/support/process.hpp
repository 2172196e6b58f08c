// What end-to-end tests need: a scratch directory, and the built program
// run in it as a user would run it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// The time of the newest file in the folder, by its own times: a "now" for
// what ages files, that no slow machine puts off.
inline std::time_t NewestTimeIn(const std::filesystem::path& dir) {
  std::time_t newest = 0;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(dir)) {
    struct stat status {};
    if (::lstat(entry.path().c_str(), &status) == 0) newest = std::max(newest, status.st_mtime);
  }
  return newest;
}

// A fresh directory, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "marigen-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The names of the entries of a directory, sorted.
inline std::vector<std::string> FilesIn(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The id of a process that has ended, for a file it would have left.
inline pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

struct ProcessResult {
  int status = -1;
  std::string standard_output;
  std::string standard_error;
  // The most memory the run held at once: its own peak, or the test's own
  // memory at the fork where that is more.
  long peak_kib = 0;
};

// Runs the built marigen with `arguments` in `directory`; its standard
// output goes to `output_device` instead when one is given, and it may take
// no more than `address_space` bytes of address space. It runs in the
// locale named, whatever the tester's own: in C, its views are English.
inline ProcessResult RunMarigenBinary(const std::filesystem::path& directory,
                                      const std::vector<std::string>& arguments,
                                      const char* output_device = nullptr,
                                      rlim_t address_space = RLIM_INFINITY, const char* locale = "C") {
  TempDir capture;
  const std::string out_path = (capture.path() / "out").string();
  const std::string err_path = (capture.path() / "err").string();
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<char*> argv;
    std::string program = MARIGEN_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int out = output_device != nullptr ? ::open(output_device, O_WRONLY)
                                             : ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::chdir(directory.c_str()) != 0) ::_exit(127);
    const rlimit limit{address_space, address_space};
    if (address_space != RLIM_INFINITY && ::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(127);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::setenv("LC_ALL", locale, 1);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ProcessResult result;
  int wait_status = 0;
  rusage usage{};
  ::wait4(child, &wait_status, 0, &usage);
  result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  result.peak_kib = usage.ru_maxrss;
  result.standard_output = ReadFile(out_path);
  result.standard_error = ReadFile(err_path);
  return result;
}

}  // namespace test_support
