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
#include <vector>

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
  // The page learns which page of a run stands, to draw its pass beside it and to keep it.
  void PageStands(int kind, int pass) override;
  void Awaits(const Awaiting& what) override;

  // Hands the screen to the page if it changed since it was last handed over: the cells, the
  // cursor and whether it is shown.
  void Present();

  // The program has ended with `status`: the last screen stays as it stands, and the page
  // shows `message` (what the terminal program writes to standard error; empty for none)
  // with a button that starts the program again.
  void End(int status, const std::string& message);

  // A picture beside the screen (the partition's plot): `draw` gives it as SVG for two
  // features of 1..`features` on its axes, of the page that stands (its kind and pass as
  // PageStands names them; kind -1 the end of the run), laid out for a box of `width` x
  // `height` CSS pixels; the page asks for it again whenever the student picks other
  // features, a page stands or the box changes. Replaces any picture before it. `passes`:
  // the picture follows the pages of a run from its first page on; otherwise it shows the end.
  struct PictureRequest {
    int axis_x = 1, axis_y = 2, kind = -1, pass = 0, width = 0, height = 0;
  };
  using PictureOfAxes = std::function<std::string(const PictureRequest& request)>;
  void ShowPicture(PictureOfAxes draw, int features, bool passes);
  // The picture no longer describes the task in hand.
  void HidePicture();
  // The page's request: the picture on features `axis_x` and `axis_y`, handed to the page;
  // features outside 1..features give nothing.
  void DrawPicture(const PictureRequest& request);

  // The task in hand, for the page's link to it: N, M and the values as a data file's text
  // (empty with no task).
  void TaskTaken(int N, int M, const std::string& values);
  // The run the page saves: its transcript, JSON and plot as the report program writes them,
  // for the features chosen (1..`features`), under `name` and the task's name; nothing while
  // no classification is in hand (`write` empty).
  using RunWriter = std::function<std::vector<std::string>(int axis_x, int axis_y)>;
  void OfferRun(RunWriter write, const std::string& name, int features);
  void SaveRun(int axis_x, int axis_y);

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
  RunWriter run_writer_;
  int run_features_ = 0;
};

}  // namespace ct
