#include "algorithms/pages.h"

#include <utility>

#include "console/pause_prompt.h"

namespace ct {

void PageWriter::Pause() {
  const PromptPlace prompt = WritePausePrompt(*this);
  pages_.push_back(Page{*this, prompt, shows_});
  ShowCursor();
}

PageList PageWriter::Finish() {
  return PageList{std::move(pages_), *this};
}

}  // namespace ct
