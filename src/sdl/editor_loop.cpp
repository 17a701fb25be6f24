// While editing, the picture is redrawn after every event and every 50 ms;
// during a test play the game's own tick runs as in the game's message loop,
// and the editor comes back when play ends (finished, lost, or E).
#include "sdl/editor_loop.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/form.h"
#include "base/key_array.h"
#include "editor/editor_commands.h"
#include "editor/editor_view.h"
#include "game/game.h"
#include "game/menu.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/levels.h"
#include "platform/posix_calls.h"
#include "platform/run_program.h"
#include "sdl/event_router.h"
#include "sdl/game_window.h"
#include "sdl/key_map.h"
#include "sound/sound.h"

namespace glimdra::sdl {

namespace {

constexpr Uint32 EditorTickMilliseconds = 50;
constexpr const char* CheckSeconds = "10";

// The checker runs as its own program (it drives a whole game of its own)
// in an empty folder, on a pack holding just this level.
std::string CheckLevelWithTool(const LevelText& level) {
  // Built or installed, the tool sits beside the game.
  char* base = SDL_GetBasePath();
  const std::string tool = std::string(base ? base : "./") + ProgramFileName("glimdra-levels");
  SDL_free(base);
  if (!IsProgramFile(tool)) {
    std::fprintf(stderr, "glimdra: no checker at '%s'\n", tool.c_str());
    return "The checker glimdra-levels is not installed beside the game";
  }
  std::error_code error;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
  std::string pattern = (error ? std::filesystem::path(".") : temp).string() + "/glimdra-check-XXXXXX";
  if (!mkdtemp(pattern.data())) return "The checker found no folder to work in";
  const std::string folder = pattern;
  const std::string pack = folder + "/level.pack";
  std::string saveError;
  if (!SaveLevelPackFile(pack, {level}, saveError)) {
    rmdir(folder.c_str());
    return saveError;
  }
  const ProgramRun run = RunProgram(tool, {"check", pack, "--max-seconds", CheckSeconds}, folder);
  unlink(pack.c_str());
  rmdir(folder.c_str());
  if (!run.Error.empty()) std::fprintf(stderr, "glimdra: %s\n", run.Error.c_str());
  if (!run.Exited || run.ExitCode < 0 || run.ExitCode > 2 || run.Output.empty())
    return "The checker glimdra-levels could not be run";
  // "1 Name: route, 26 ticks, score 10411": the level's own number is not 1.
  const size_t colon = run.Output.find(": ");
  std::string verdict = colon == std::string::npos ? run.Output : run.Output.substr(colon + 2);
  // Windows ends the checker's lines with "\r\n".
  while (!verdict.empty() && (verdict.back() == '\n' || verdict.back() == '\r')) verdict.pop_back();
  return verdict;
}

bool StartTestPlay(editor::EditorSession& session) {
  const std::string problems = LevelProblems(session.Model);
  const std::array<int32_t, 12> none{};
  for (const PackMessage& m : CheckLevelText(CurrentLevel(session.Model), session.Model.Current + 1, none)) {
    if (m.Error) {
      session.Model.Status = m.Text;
      return false;
    }
  }
  (void)problems;
  UseLevelPack(session.Model.Levels, LevelSet.SettingsFile);
  Game.CrackLevel = session.Model.Current + 1;
  Game.DrawTarget = &GlimdraForm.Screen;
  ClearKeys();
  GlimdraForm.Running = true;
  StartNewGame(true);
  return true;
}

void EndTestPlay() {
  StopSound();
  ClearKeys();
  Game.GameState = gsStart;
  Game.Paused = false;
}

bool Ctrl(const SDL_Event& event) { return (event.key.keysym.mod & KMOD_CTRL) != 0; }
bool Shift(const SDL_Event& event) { return (event.key.keysym.mod & KMOD_SHIFT) != 0; }

}  // namespace

bool UseEditedPack(const std::string& path) {
  editor::EditorModel model;
  if (!editor::OpenPack(model, path)) {
    std::fprintf(stderr, "%s", model.Status.c_str());
    if (!model.Status.empty() && model.Status.back() != '\n') std::fputc('\n', stderr);
    return false;
  }
  UseLevelPack(model.Levels, PackSettingsFileName(path));
  return true;
}

std::string AbsolutePath(const std::string& path) {
  // The system's own rule: on Windows a drive letter (C:\levels) or a share
  // (\\server\share) is already absolute, not a name inside the current folder.
  // Two separators start a share there; the library would put it on the
  // current drive.
  const bool share = path.size() > 1 && (path[0] == '\\' || path[0] == '/') && path[1] == path[0];
  if (share || std::filesystem::path(path).is_absolute()) return path;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.string();
}

void RunEditorLoop(GameWindow& window, EventRouter& router, const std::string& path) {
  editor::EditorSession session;
  editor::OpenPack(session.Model, path);
  bool playing = false;

  auto act = [&](editor::EditorRequest request) {
    switch (request) {
      case editor::EditorRequest::Leave: window.RequestQuit(); break;
      case editor::EditorRequest::TestPlay: playing = StartTestPlay(session); break;
      case editor::EditorRequest::Check:
        session.Verdict = "Checking...";
        editor::DrawEditor(session, GlimdraForm.Screen);
        window.Repaint();
        session.Verdict = CheckLevelWithTool(CurrentLevel(session.Model));
        break;
      default: break;
    }
  };
  // Unsaved changes are never lost to a closed window, whichever way it was
  // closed: a test play ends and the editor asks.
  auto close = [&] {
    if (editor::HandleEditorClose(session) == editor::EditorRequest::Leave) {
      window.RequestQuit();
    } else if (playing) {
      EndTestPlay();
      playing = false;
    }
  };
  auto handle = [&](const SDL_Event& event) {
    if (router.TakeWindowShortcut(event)) return;
    int32_t x = 0, y = 0;
    switch (event.type) {
      case SDL_QUIT: close(); break;
      case SDL_KEYDOWN: {
        const int32_t key = VirtualKeyOf(event.key.keysym.sym, event.key.keysym.scancode);
        if (key == 0) break;
        if (playing) {
          FormKeyDown(key);
        } else {
          act(editor::HandleEditorKey(session, key, Ctrl(event), Shift(event)));
        }
        break;
      }
      case SDL_KEYUP:
        if (playing && VirtualKeyOf(event.key.keysym.sym, event.key.keysym.scancode) != 0)
          FormKeyUp(VirtualKeyOf(event.key.keysym.sym, event.key.keysym.scancode));
        break;
      case SDL_TEXTINPUT:
        if (!playing) editor::HandleEditorText(session, event.text.text);
        break;
      case SDL_MOUSEMOTION:
        window.ToPicture(event.motion.x, event.motion.y, x, y);
        if (!playing) editor::HandleEditorPointer(session, x, y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        window.ToPicture(event.button.x, event.button.y, x, y);
        // The title strip is the window's, in the editor as in the game;
        // a press in the drag band reaches here only in full screen.
        if (StripButtonPress(x, y) || StripRegionAt(x, y) == StripRegion::DragBand) break;
        if (!playing) editor::HandleEditorClick(session, x, y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        switch (StripButtonRelease()) {
          case StripRegion::MinimiseButton: window.Minimise(); break;
          case StripRegion::CloseButton: close(); break;
          default: break;
        }
        break;
      case SDL_WINDOWEVENT:
        // While editing, every event redraws; a test play shows its last picture.
        if (playing && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
          window.Repaint();
        break;
      default: break;
    }
    // Typed text is only taken while a name is typed, so the key that opens
    // the name does not type itself into it.
    const bool naming = !playing && session.Mode == editor::EditorMode::Naming;
    if (naming && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!naming && SDL_IsTextInputActive()) SDL_StopTextInput();
  };

  SDL_StopTextInput();
  Uint64 nextTick = SDL_GetTicks64() + EditorTickMilliseconds;
  while (!window.QuitRequested()) {
    SDL_Event event;
    const Uint64 now = SDL_GetTicks64();
    if (now < nextTick) {
      if (!SDL_WaitEventTimeout(&event, static_cast<int>(nextTick - now))) continue;
      // Everything waiting is handled before the next picture, so quick
      // keys never queue up behind repaints.
      handle(event);
      while (!window.QuitRequested() && SDL_PollEvent(&event)) handle(event);
    } else {
      if (playing) {
        FormTimer();
        if (Game.GameState != gsPlay && Game.GameState != gsLevelSlide) {
          EndTestPlay();
          playing = false;
        }
      }
      nextTick = SDL_GetTicks64() + EditorTickMilliseconds;
    }
    if (!playing && !window.QuitRequested()) {
      editor::DrawEditor(session, GlimdraForm.Screen);
      window.Repaint();
    }
  }
  SDL_StopTextInput();
}

}  // namespace glimdra::sdl
