// The dream book: matching a dream word against the lines of "cabala.dat", building the shown
// text of an entry, taking the dream numbers out of the results and finding a keyword in them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The word as the lookup uses it: a first letter a..z becomes upper case, nothing else changes.
std::string CapitaliseDreamWord(std::string_view word);

// True when `line` is an entry line for `word`: it starts with the word byte for byte and the
// character after it is "|" or a blank.
bool IsDreamEntryLine(std::string_view line, std::string_view word);
// True when `line` continues the entry above it (its first character is "-").
bool IsDreamContinuationLine(std::string_view line);

// The shown text of `line` from byte `from` (0-based) on, at most 400 bytes of the line: a "|"
// whose byte two places further is a digit is dropped, any other "|" becomes ": ", a comma a
// blank. Works on the Windows-1252 bytes of the line; UTF-8 in, UTF-8 out.
std::string DreamShownText(std::string_view line, std::size_t from);

// The most continuation lines shown for one entry.
inline constexpr int kDreamMaxContinuations = 50;

// The paragraphs of the results for `word` (already capitalised) over the file's lines: for the
// first entry line in file order the word, the entry text and up to 50 continuation texts; an entry
// with 50 continuation lines lets the scan go on after its entry line, so a later entry for the same
// word adds its own paragraphs. Empty when the book holds no entry for the word. `isWord`, when
// given, tells for each paragraph whether it is the word that begins an entry.
std::vector<std::string> LookUpDream(const std::vector<std::string>& bookLines, std::string_view word,
                                     std::vector<bool>* isWord = nullptr);

// The tokens of the results lines 2 to 51 (`lines[1]` to `lines[50]`): a digit at the start of a
// line or after a blank starts one; it is that digit alone when the line ends or a blank follows,
// else the digit and the character after it.
std::vector<std::string> DreamTokens(const std::vector<std::string>& lines);

// The dream numbers of the first 50 tokens: a token that is not a clean number and a number outside
// 1..90 are skipped; of a number found more than once only its last occurrence stays, and the
// numbers keep the order of those last occurrences.
std::vector<int> DreamNumbers(const std::vector<std::string>& tokens);

// The byte offsets of `keyword` in `text`, from the first to the last, as found by searching from the
// start again after blanking out each occurrence found. The keyword must hold a character other
// than a blank (the caller refuses one that does not), so the search always ends.
std::vector<std::size_t> KeywordOccurrences(std::string_view text, std::string_view keyword);
// True when the keyword is not empty and consists of blanks only.
bool IsBlankKeyword(std::string_view keyword);
