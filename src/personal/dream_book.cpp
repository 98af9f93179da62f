// The dream book's lookup, number extraction and keyword search.
#include "personal/dream_book.h"

#include <algorithm>

#include "ui/convert.h"
#include "ui/text_file.h"

namespace {

// Turns the book's lines into shown paragraphs for a dream word, then mines such paragraphs for
// numbers and keywords. LookUpDream matches entries on Windows-1252 bytes and passes each matching
// line and its continuations through DreamShownText, whose blanks in place of commas let
// DreamTokens tell numbers apart. DreamNumbers filters those tokens. The functions keep no state,
// so each result depends on the arguments alone.
constexpr std::size_t kShownCells = 400;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string CapitaliseDreamWord(std::string_view word) {
  std::string result(word);
  if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
  return result;
}

bool IsDreamEntryLine(std::string_view line, std::string_view word) {
  // The extra byte guarantees that the read of line[word.size()] below stays in range; a line
  // holding just the word is no entry.
  if (word.empty() || line.size() < word.size() + 1) return false;
  if (line.substr(0, word.size()) != word) return false;
  const char next = line[word.size()];
  return next == '|' || next == ' ';
}

bool IsDreamContinuationLine(std::string_view line) { return !line.empty() && line[0] == '-'; }

std::string DreamShownText(std::string_view line, std::size_t from) {
  const std::string bytes = ui::Utf8ToCp1252(line);
  // A `from` past the end leaves `end` below it, so the loop does not run and the text is empty.
  const std::size_t end = std::min(bytes.size(), from + kShownCells);
  std::string shown;
  for (std::size_t i = from; i < end; ++i) {
    const char c = bytes[i];
    if (c == '|') {
      // With "| 12" the byte two places on is "1", so the bar vanishes and " 12" remains; with "|
      // casa" it is "c", and the bar becomes ": ". The look-ahead is bounded by the whole line,
      // not by the 400-byte cut.
      if (i + 2 < bytes.size() && IsDigit(bytes[i + 2])) continue;
      shown += ": ";
    } else if (c == ',') {
      // "12,45" becomes "12 45"; without the blank, DreamTokens would not see 45 as the start of a
      // token.
      shown += ' ';
    } else {
      shown += c;
    }
  }
  return ui::Cp1252ToUtf8(shown);
}

std::vector<std::string> LookUpDream(const std::vector<std::string>& bookLines, std::string_view word,
                                     std::vector<bool>* isWord) {
  std::vector<std::string> paragraphs;
  const auto add = [&](std::string text, bool heading) {
    paragraphs.push_back(std::move(text));
    if (isWord != nullptr) isWord->push_back(heading);
  };
  if (isWord != nullptr) isWord->clear();
  // The word's length is used below as an offset into Windows-1252 bytes. An accented letter takes
  // two bytes in UTF-8 but one here, so the UTF-8 length would cut too far into the entry.
  const std::string bookWord = ui::Utf8ToCp1252(word);
  for (std::size_t i = 0; i < bookLines.size(); ++i) {
    const std::string line = ui::Utf8ToCp1252(bookLines[i]);
    if (!IsDreamEntryLine(line, bookWord)) continue;
    add(std::string(word), true);
    // Skips the word, the separator after it and one more byte.
    add(DreamShownText(bookLines[i], bookWord.size() + 2), false);
    for (int c = 1; c <= kDreamMaxContinuations; ++c) {
      const std::size_t k = i + static_cast<std::size_t>(c);
      // The normal way out: the first line that is no continuation, or the end of the book,
      // finishes the search. Only a full run of 50 falls through to the outer loop.
      if (k >= bookLines.size() || !IsDreamContinuationLine(bookLines[k])) return paragraphs;
      add(DreamShownText(bookLines[k], 3), false);
    }
  }
  return paragraphs;
}

std::vector<std::string> DreamTokens(const std::vector<std::string>& lines) {
  std::vector<std::string> tokens;
  const std::size_t last = std::min<std::size_t>(lines.size(), 51);
  // Starts at 1 because the first results line is passed over; the bound of 51 makes index 50 the
  // last one read.
  for (std::size_t k = 1; k < last; ++k) {
    const std::string& line = lines[k];
    for (std::size_t j = 0; j < line.size(); ++j) {
      if (!IsDigit(line[j]) || (j > 0 && line[j - 1] != ' ')) continue;
      if (j + 1 == line.size() || line[j + 1] == ' ') {
        tokens.push_back(line.substr(j, 1));
      } else {
        // The character after the digit may be the first byte of a longer UTF-8 sequence.
        std::size_t len = 2;
        while (j + len < line.size() && (static_cast<unsigned char>(line[j + len]) & 0xC0) == 0x80) ++len;
        tokens.push_back(line.substr(j, len));
      }
    }
  }
  return tokens;
}

std::vector<int> DreamNumbers(const std::vector<std::string>& tokens) {
  std::vector<int> table;
  const std::size_t count = std::min<std::size_t>(tokens.size(), 50);
  for (std::size_t t = 0; t < count; ++t) {
    const std::string& token = tokens[t];
    // A token such as "5." is not all digits and becomes 0, the mark for a skipped entry, without
    // reaching StrToInt.
    const bool clean = std::all_of(token.begin(), token.end(), IsDigit);
    const int value = clean ? ui::StrToInt(token) : 0;
    table.push_back(value >= 1 && value <= 90 ? value : 0);
  }
  std::vector<int> numbers;
  for (std::size_t t = 0; t < table.size(); ++t) {
    if (table[t] == 0) continue;
    // Skips a value that occurs again later in the table: 5, 12, 5 gives 12, 5.
    if (std::find(table.begin() + static_cast<std::ptrdiff_t>(t) + 1, table.end(), table[t]) != table.end()) continue;
    numbers.push_back(table[t]);
  }
  return numbers;
}

bool IsBlankKeyword(std::string_view keyword) {
  return !keyword.empty() && keyword.find_first_not_of(' ') == std::string_view::npos;
}

std::vector<std::size_t> KeywordOccurrences(std::string_view text, std::string_view keyword) {
  std::vector<std::size_t> found;
  // Both refusals keep the loop below finite: an empty keyword matches at once every time, and
  // blanks would be found again in the blanks written over them.
  if (keyword.empty() || IsBlankKeyword(keyword)) return found;
  std::string copy(text);
  for (std::size_t at = copy.find(keyword); at != std::string::npos; at = copy.find(keyword)) {
    found.push_back(at);
    // Overwriting with the same number of blanks keeps later offsets valid for the original text,
    // and each round removes at least one non-blank character. "aa" in "aaaa" is found at 0 and 2,
    // not at 1.
    std::fill_n(copy.begin() + static_cast<std::ptrdiff_t>(at), keyword.size(), ' ');
  }
  return found;
}
