/*
 * Keeps one table that ties each variable name to a closure printing its value and, where it may
 * be changed, another setting it from text. StateLine, CanSetVariable and SetVariable all work
 * from that table, so a row added there shows up both in the printed state and in what a script
 * may set. The rows refer straight to the game's global objects and to the host passed in, so
 * printing gives the values of that moment. Names the table lacks go on to IsRunSetting and
 * SetRunSetting.
 */
#include "game_variables.h"

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "app/form.h"
#include "app/run_start.h"
#include "base/key_array.h"
#include "base/text_parse.h"
#include "game/game.h"
#include "game/maze_rules.h"
#include "gamedata/levels.h"
#include "gfx/dissolve.h"
#include "replay_host.h"
#include "sound/sound.h"

namespace glimdra::replay {

namespace {

// What a variable's value looks like in a script.
enum class Form { ReadOnly, Integer, Boolean, Text };

// One printable and settable variable.
struct Variable {
  const char* name;
  std::function<std::string()> print;
  std::function<bool(const std::string&)> set;  // empty: read-only
  // CanSetVariable judges a value by this alone and does not call `set`, so the two must accept
  // the same texts.
  Form form = Form::ReadOnly;
};

// The closures hold `target` by reference, so it must outlive the row.
template <typename Int>
Variable Integer(const char* name, Int& target) {
  return {name, [&target] { return std::to_string(target); },
          [&target](const std::string& text) {
            // Parsed into a local first, so a text that is no integer leaves the variable as it
            // was.
            int64_t value = 0;
            if (!ParseInteger(text, value)) return false;
            target = static_cast<Int>(value);
            return true;
          },
          Form::Integer};
}

Variable Boolean(const char* name, bool& target) {
  return {name, [&target] { return std::string(target ? "true" : "false"); },
          [&target](const std::string& text) { return ParseBoolean(text, target); }, Form::Boolean};
}

// Rebuilt at each call, because the `tick` row keeps its number by value and the host rows refer
// to the host given. The order of the rows is the order of the keys in the state line.
std::vector<Variable> Variables(int64_t tick, ReplayHost& host) {
  return {
      {"tick", [tick] { return std::to_string(tick); }, {}, Form::ReadOnly},
      Boolean("Running", GlimdraForm.Running),
      Integer("GameState", Game.GameState),
      Boolean("Paused", Game.Paused),
      Boolean("PracticeMode", Game.PracticeMode),
      Integer("Score", Game.Score),
      Integer("LevelStartScore", Game.LevelStartScore),
      Integer("Lives", Game.Lives),
      Integer("Saved", Levels.Saved),
      Integer("LevelNo", Levels.LevelNo),
      {"LevelName", [] { return JsonString(Levels.LevelName); },
       [](const std::string& text) {
         Levels.LevelName = text;
         return true;
       },
       Form::Text},
      Integer("FloorStyle", Levels.FloorStyle),
      Integer("TimeLimit", Levels.TimeLimit),
      Integer("LevelTicks", Levels.LevelTicks),
      Integer("AnimTicks", Levels.AnimTicks),
      Integer("BlinkTicks", Levels.BlinkTicks),
      Integer("PlayerCol", Hero.PlayerCol),
      Integer("PlayerRow", Hero.PlayerRow),
      Integer("TargetCol", Hero.TargetCol),
      Integer("TargetRow", Hero.TargetRow),
      Integer("Direction", Hero.Direction),
      Integer("LastDirection", Hero.LastDirection),
      Integer("Action", Hero.Action),
      Integer("ActionStep", Hero.ActionStep),
      Integer("PlayerFrame", Hero.PlayerFrame),
      Integer("MenuSel", Game.MenuSel),
      Integer("CrackLevel", Game.CrackLevel),
      Integer("NewWinnerRank", Game.NewWinnerRank),
      Boolean("SoundOn", Sound.SoundOn),
      Integer("MouseX", Game.MouseX),
      Integer("MouseY", Game.MouseY),
      {"DrawTargetIsScreen",
       [] { return std::string(Game.DrawTarget == &GlimdraForm.Screen ? "true" : "false"); },
       [](const std::string& text) {
         // A text that is no boolean returns before DrawTarget is touched; otherwise `false`
         // selects EFXScreen.
         bool screen = true;
         if (!ParseBoolean(text, screen)) return false;
         Game.DrawTarget = screen ? &GlimdraForm.Screen : &GlimdraForm.EFXScreen;
         return true;
       },
       Form::Boolean},
      Boolean("Terminated", host.terminated),
      Boolean("Minimised", host.minimised),
      Integer("repaints", host.repaints),
      Integer("dissolves", GLEFX.Dissolves),
      {"keys",
       [] {
         std::string list = "[";
         // Codes come out in rising order: with 16 and 37 held the value is [16,37], and with none
         // held it is [].
         for (int32_t key = 1; key <= 255; ++key) {
           if (!IsKeyDown(key)) continue;
           if (list.size() > 1) list += ',';
           list += std::to_string(key);
         }
         return list + "]";
       },
       {},
       Form::ReadOnly},
  };
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char ch : text) {
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (ch < 0x20 || ch >= 0x7f) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", ch);
          out += escaped;
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  return out + "\"";
}

std::string StateLine(int64_t tick, const ReplayHost& host) {
  std::string line = "{";
  // The table wants a host it can change because its rows can also set; only `print` is called
  // here, so the host stays as it is.
  for (const Variable& variable : Variables(tick, const_cast<ReplayHost&>(host))) {
    if (line.size() > 1) line += ',';
    line += '"';
    line += variable.name;
    line += "\":";
    // Printed without quotes of its own: a text row has already gone through JsonString, and the
    // others give bare JSON values.
    line += variable.print();
  }
  return line + "}";
}

bool CanSetVariable(const std::string& name, const std::string& value) {
  // The names and forms never change; the table is made once.
  static const std::vector<std::pair<std::string, Form>> forms = [] {
    // Gives the host rows something to refer to while the table is built. Only names and forms are
    // copied out, so no closure outlives this host.
    ReplayHost unused;
    std::vector<std::pair<std::string, Form>> table;
    for (const Variable& variable : Variables(0, unused)) table.emplace_back(variable.name, variable.form);
    return table;
  }();
  for (const auto& [known, form] : forms) {
    if (name != known) continue;
    int64_t number = 0;
    bool flag = false;
    switch (form) {
      // A read-only name such as `tick` ends the search here and is not offered to IsRunSetting.
      case Form::ReadOnly: return false;
      case Form::Integer: return ParseInteger(value, number);
      case Form::Boolean: return ParseBoolean(value, flag);
      case Form::Text: return true;
    }
  }
  // The starting settings a recorded run carries, which SetVariable takes too.
  return IsRunSetting(name, value);
}

bool SetVariable(const std::string& name, const std::string& value, ReplayHost& host) {
  // The first row with the name decides. An empty `set` has to be tested before the call, since
  // calling an empty std::function throws.
  for (const Variable& variable : Variables(0, host))
    if (name == variable.name) return variable.set && variable.set(value);
  // The starting settings a recorded run carries: the Best Players table.
  return SetRunSetting(name, value);
}

}  // namespace glimdra::replay
