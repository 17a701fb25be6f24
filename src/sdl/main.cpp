// glimdra: the game in its own borderless 640 x 400 window.
#include <SDL.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "sdl/desktop_start.h"

#ifndef GLIMDRA_VERSION
#define GLIMDRA_VERSION "unknown"
#endif

int main(int argc, char** argv) {
  glimdra::CommandLine line;
  std::string error;
  if (!glimdra::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error)) {
    // The problem, then the usage's first line, as every program of the game
    // answers a bad command line.
    const std::string usage = glimdra::UsageText();
    std::fprintf(stderr, "glimdra: %s\n%s\n", error.c_str(), usage.substr(0, usage.find('\n')).c_str());
    return 2;
  }
  if (line.Help || line.Version) {
    std::fputs(line.Help ? glimdra::UsageText().c_str() : "glimdra " GLIMDRA_VERSION "\n", stdout);
    return 0;
  }
  // Where the game's own programs are, built or installed: beside it.
  char* base = SDL_GetBasePath();
  const std::string program = base ? base : "./";
  SDL_free(base);
  glimdra::sdl::DesktopStart start;
  if (const int status = glimdra::sdl::PrepareDesktop(line, program, start)) return status;
  start.Setup.Program = "Glimdra II " GLIMDRA_VERSION;
  glimdra::sdl::WindowSession session;
  // A start that fails has told why and leaves no run file of its own.
  if (session.Open(std::move(start.Setup)) == 0)
    glimdra::sdl::PlayOnDesktop(session, start);
  else
    glimdra::sdl::ForgetMadeRunFile(start);
  return session.End();
}
