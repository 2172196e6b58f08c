// The bash completion, run as bash runs it: a fresh bash that sources it and
// calls it with the words of a command line.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.hpp"

namespace doc_test {

inline const std::string COMPLETION_FILE = std::string(MARIGEN_SOURCE_DIR) + "/doc/marigen.bash";

// `text` as one word of a bash script, whatever it holds.
inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// Runs `script` with bash in `directory`, no start-up files read.
inline test_support::ProcessResult RunBash(const std::filesystem::path& directory, const std::string& script) {
  test_support::TempDir capture;
  const std::string out_path = (capture.path() / "out").string();
  const std::string err_path = (capture.path() / "err").string();
  const pid_t child = ::fork();
  if (child == 0) {
    std::string bash = "bash", norc = "--norc", noprofile = "--noprofile", command = "-c", text = script;
    char* argv[] = {bash.data(), norc.data(), noprofile.data(), command.data(), text.data(), nullptr};
    const int out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0 || err < 0 || ::chdir(directory.c_str()) != 0) ::_exit(127);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::execvp("bash", argv);
    ::_exit(127);
  }
  test_support::ProcessResult result;
  int wait_status = 0;
  ::waitpid(child, &wait_status, 0);
  result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  result.standard_output = test_support::ReadFile(out_path);
  result.standard_error = test_support::ReadFile(err_path);
  return result;
}

struct Completion {
  std::vector<std::string> replies;  // sorted
  std::string options;               // what it asked of compopt, e.g. "-o filenames"
  std::string errors;
};

// What completing the last of `words` (as bash splits them: "--read=x" is
// "--read", "=", "x") after "marigen" offers, in `directory`.
inline Completion Complete(const std::filesystem::path& directory, const std::vector<std::string>& words) {
  // compopt works only while bash itself is completing: here it is stood in
  // for, and says what it was asked on standard error.
  std::string script = "compopt() { printf '%s\\n' \"$*\" >&2; }\nsource " + ShellQuoted(COMPLETION_FILE) +
                       "\nCOMP_WORDS=(marigen";
  for (const std::string& word : words) {
    script += ' ';
    script += ShellQuoted(word);
  }
  script += ")\nCOMP_CWORD=" + std::to_string(words.size()) +
            "\n_marigen\nfor reply in \"${COMPREPLY[@]}\"; do printf '%s\\n' \"$reply\"; done\n";
  const test_support::ProcessResult result = RunBash(directory, script);
  Completion completion;
  std::istringstream lines(result.standard_output);
  for (std::string line; std::getline(lines, line);) completion.replies.push_back(line);
  std::sort(completion.replies.begin(), completion.replies.end());
  std::istringstream asked(result.standard_error);
  for (std::string line; std::getline(asked, line);) {
    if (line.rfind("-o ", 0) == 0) {
      if (!completion.options.empty()) completion.options += ' ';
      completion.options += line;
    } else {
      completion.errors += line + "\n";
    }
  }
  if (result.status != 0) completion.errors += "bash exited with " + std::to_string(result.status) + "\n";
  return completion;
}

}  // namespace doc_test
