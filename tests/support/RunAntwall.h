#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace testsupport {

struct RunResult {
  int status = -1;  // the exit status; -1 when it did not exit normally
  std::string out;  // stdout and stderr together
};

/// Runs `command` through the shell and collects what it printed.
inline RunResult RunShell(const std::string& command) {
  const std::string cmd = command + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

/// Runs the real program (ANTWALL_EXE, set by the build) with `args` passed
/// through the shell, and collects what it printed.
inline RunResult RunAntwall(const std::string& args) { return RunShell(std::string(ANTWALL_EXE) + " " + args); }

}  // namespace testsupport
