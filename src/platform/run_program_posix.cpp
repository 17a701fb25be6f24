#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/run_program.h"

namespace glimdra {

namespace {

// What the child tells its parent when it cannot become the program, through
// a pipe that the program's start closes unwritten.
struct StartFailure {
  int Error = 0;
};

std::string StartError(const std::string& program, const StartFailure& failure) {
  return "cannot start '" + program + "': " + std::strerror(failure.Error);
}

void CloseBoth(int fds[2]) {
  close(fds[0]);
  close(fds[1]);
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  ProgramRun run;
  // Everything the child needs is made before the fork: after it, only calls
  // that are safe in a copy of a threaded process.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int pipeFds[2], failureFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    run.Error = StartError(program, {errno});
    return run;
  }
  if (pipe2(failureFds, O_CLOEXEC) != 0) {
    run.Error = StartError(program, {errno});
    CloseBoth(pipeFds);
    return run;
  }
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], 1);
    const int nothing = open("/dev/null", O_RDWR);
    if (nothing >= 0) {
      dup2(nothing, 0);
      dup2(nothing, 2);
      if (nothing > 2) close(nothing);
    }
    execv(program.c_str(), argv.data());
    const StartFailure failure{errno};
    while (write(failureFds[1], &failure, sizeof failure) < 0 && errno == EINTR) {
    }
    _exit(127);
  }
  const int forkError = errno;
  close(pipeFds[1]);
  close(failureFds[1]);
  if (child < 0) {
    close(pipeFds[0]);
    close(failureFds[0]);
    run.Error = StartError(program, {forkError});
    return run;
  }
  // Ends unwritten once the program has started (or the child is gone).
  StartFailure failure;
  ssize_t told;
  while ((told = read(failureFds[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
  }
  close(failureFds[0]);
  if (told == static_cast<ssize_t>(sizeof failure)) run.Error = StartError(program, failure);
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(pipeFds[0], buffer, sizeof(buffer));
    if (n > 0) {
      run.Output.append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(pipeFds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return run;
  }
  run.Exited = WIFEXITED(status);
  if (run.Exited) run.ExitCode = WEXITSTATUS(status);
  return run;
}

std::string ProgramFileName(const std::string& name) { return name; }

bool IsProgramFile(const std::string& path) {
  // A folder is "executable" too, but cannot be started.
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace glimdra
