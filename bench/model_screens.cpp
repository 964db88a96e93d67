/*
 * Replays a script of key presses through the real main program on a scripted console and takes
 * the screen it leaves. The whole script is queued before the program starts, and running out of
 * keys is the normal way a replay stops. Each call builds a new console and state, so one script
 * does not affect the next.
 */
#include "model_screens.h"

#include <stdexcept>
#include <utility>

#include "console/scripted_console.h"
#include "shell/main_program.h"
#include "shell/shared_state.h"

namespace ct::bench {

namespace {

// The two-code form of the keys the scripts use.
std::vector<int> CodesOf(e2e::Key key) {
  // Arrows take two codes, a 0 and then the key's own code; the rest take one. A key not listed
  // throws, so a new script key needs a case here.
  switch (key) {
    case e2e::Key::kUp:
      return {0, 72};
    case e2e::Key::kDown:
      return {0, 80};
    case e2e::Key::kLeft:
      return {0, 75};
    case e2e::Key::kRight:
      return {0, 77};
    case e2e::Key::kEnter:
      return {13};
    case e2e::Key::kEsc:
      return {27};
    case e2e::Key::kBackspace:
      return {8};
    default:
      throw std::logic_error("a key the benchmark scripts do not use");
  }
}

}  // namespace

Press KeyPress(e2e::Key key) {
  Press press;
  // Tells ModelView to read key and ignore text; Typed leaves it false for the opposite.
  press.encoded = true;
  press.key = key;
  return press;
}

Press Typed(std::string text) {
  Press press;
  press.text = std::move(text);
  return press;
}

Script TypedLines(const std::vector<std::string>& lines) {
  Script script;
  for (const std::string& line : lines) {
    script.push_back(Typed(line));
    script.push_back(KeyPress(e2e::Key::kEnter));
  }
  return script;
}

ScreenView ModelView(const Script& script) {
  ScriptedConsole con;
  for (const Press& press : script) {
    if (press.encoded) {
      con.AddKeys(CodesOf(press.key));
    } else {
      con.AddText(press.text);
    }
  }
  SharedState state;
  try {
    RunMainProgram(con, state);
  } catch (const ScriptExhausted&) {
    // The program waits for the key after the script: this is the screen it shows then.
  }
  ScreenView view;
  view.screen = con;
  view.tones = static_cast<int>(con.Tones().size());
  return view;
}

Screen ModelScreen(const Script& script) {
  return ModelView(script).screen;
}

}  // namespace ct::bench
