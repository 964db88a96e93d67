// The console shown in a web page: the program compiled to WebAssembly, the page's script
// (web/page.js) drawing the screen as 25 rows of text and handing over its key events. A wait
// for a key suspends the program (ASYNCIFY) until the page's next key event, so that the
// program's own synchronous loop runs unchanged. Only web_console.cpp includes emscripten.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "console/console.h"

namespace ct {

class WebConsole final : public Console {
 public:
  WebConsole() = default;

  int ReadKey() override;
  bool KeyWaiting() override;
  void Sound(int hertz) override;
  void NoSound() override;
  void Delay(int milliseconds) override;
  void KeepResponsive() override;
  // The page learns what the program waits for, to offer taps, a text field and a line of
  // help that fit it, and to announce a menu's lit item.
  void PauseStands(const PromptPlace& prompt) override;
  void Awaits(const Awaiting& what) override;

  // Hands the screen to the page if it changed since it was last handed over: the cells, the
  // cursor and whether it is shown.
  void Present();

  // The program has ended with `status`: the last screen stays as it stands, and the page
  // shows `message` (what the terminal program writes to standard error; empty for none)
  // with a button that starts the program again.
  void End(int status, const std::string& message);

  // A picture beside the screen (the partition's plot): `draw` gives it as SVG for two
  // features of 1..`features` on its axes, and the page asks for it again whenever the
  // student picks other features. Replaces any picture before it.
  using PictureOfAxes = std::function<std::string(int axis_x, int axis_y)>;
  void ShowPicture(PictureOfAxes draw, int features);
  // The picture no longer describes the task in hand.
  void HidePicture();
  // The page's request: the picture on features `axis_x` and `axis_y`, handed to the page;
  // features outside 1..features give nothing.
  void DrawPicture(int axis_x, int axis_y);

 private:
  // Takes a key event the page has already received, without waiting; false when none.
  bool TakeWaitingKey();
  void AddCodesOf(int packed_key);

  std::deque<int> codes_;  // the codes of keys received and not yet read
  std::array<std::uint32_t, kWidth * kHeight> packed_cells_{};  // as the page reads them
  std::uint64_t shown_revision_ = ~std::uint64_t{0};
  int shown_col_ = 0, shown_row_ = 0;
  bool shown_visible_ = false;
  double last_turn_ms_ = 0;  // when a long read last gave the page a turn
  PictureOfAxes picture_;
  int picture_features_ = 0;
};

}  // namespace ct
