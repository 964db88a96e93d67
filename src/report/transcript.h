// The run as the student sees it: every page of the algorithm, then the quality criterion's,
// drawn by the interactive program's own procedures, written down as text.
#pragma once

#include <string>
#include <vector>

#include "algorithms/pages.h"
#include "console/screen.h"

namespace ct {

// Each page's screen without its pause prompt: the prompt's cells blank.
std::vector<Screen> TranscriptScreens(const std::vector<Page>& pages);

// A screen as the text writes it: its rows from row 1, trailing blanks and trailing empty
// rows removed.
std::vector<std::string> TranscriptRows(const Screen& screen);

// The line that stands between two screens of the text.
extern const char* const kScreenSeparator;

// The rows of each screen, one a line, with kScreenSeparator on a line between screens.
std::string TranscriptText(const std::vector<Screen>& screens);
// The same text of each page's screen without its pause prompt, as
// TranscriptText(TranscriptScreens(pages)) gives it, written from the pages themselves.
std::string TranscriptText(const std::vector<Page>& pages);

}  // namespace ct
