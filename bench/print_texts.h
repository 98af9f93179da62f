// The texts the print benches lay out and print (bench/print_layout_bench.cpp) and the count of their
// instructions measures (bench/print_counts.cpp): each made afresh, the same on every run. Only Qt's
// strings and the standard library, so that the same header builds against older commits.
#pragma once

#include <QString>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace printtexts {

// One line of 200 "x" carrying 2,000 combining acute accents and 2,000 zero-width spaces, as text
// pasted into a report's box may.
inline std::vector<std::string> ZeroWidthLine() {
  std::string line;
  for (int k = 0; k < 200; ++k) {
    line += 'x';
    for (int a = 0; a < 10; ++a) line += "\u0301\u200b";
  }
  return {std::string(180, '-'), "Sistema in sestine", std::string(180, '-'), line, ""};
}

// 200 "x" and then 8,000 combining accents, all on the last "x": one character as the reader sees it.
inline std::vector<std::string> PiledAccents() {
  std::string line(200, 'x');
  for (int a = 0; a < 8000; ++a) line += "\u0301";
  return {"Appunti", line};
}

// A report of 100,000 lines of 200 columns: each line too wide for a landscape page; every other line
// holds accented letters, which are measured character by character.
inline std::vector<std::string> LongReport() {
  std::vector<std::string> lines;
  lines.reserve(100000);
  for (int k = 0; k < 100000; ++k) {
    std::string line = k % 2 == 0 ? "" : "Più città: ";
    while (line.size() < 210) line += std::to_string(k % 90 + 1) + " " + std::to_string((k * 7) % 90 + 1) + " ";
    line.resize(k % 2 == 0 ? 200 : 202);  // 200 columns: the two accented letters take two bytes each
    lines.push_back(line);
  }
  return lines;
}

// A report of 100,000 lines that each hold an emoji and Devanagari words: no line is of Latin letters
// alone, so every line is measured as the painter draws it.
inline std::vector<std::string> DevanagariReport() {
  std::vector<std::string> lines;
  lines.reserve(100000);
  for (int k = 0; k < 100000; ++k) {
    std::string line = std::to_string(k + 1) + " \U0001F600 ";
    while (line.size() < 300) line += "\u0928\u092E\u0938\u094D\u0924\u0947 " + std::to_string(k % 90 + 1) + " ";
    lines.push_back(line);
  }
  return lines;
}

// Text of 200,000 UTF-16 units that draws next to nothing: "क" and 93 zero-width spaces each
// carrying an accent, over and over; and the same length of "क ", which draws a column a unit, to
// compare with.
inline std::vector<std::string> RepeatedToUnits(const std::string& piece, std::size_t pieceUnits) {
  std::string line;
  for (std::size_t units = 0; units + pieceUnits <= 200000; units += pieceUnits) line += piece;
  return {"Appunti", line};
}
inline std::vector<std::string> ZeroWidthMarks() {
  std::string piece = "\u0915";
  for (int k = 0; k < 93; ++k) piece += "\u200B\u0301";
  return RepeatedToUnits(piece, 187);
}
inline std::vector<std::string> DevanagariAndBlanks() { return RepeatedToUnits("\u0915 ", 2); }

// About 12 MB of text in 3,979 lines of 1 to 1,830 pieces drawn at random from scripts, marks, joiners,
// flags, controls and words, as a pasted file may hold.
inline std::vector<std::string> MixedScripts() {
  const std::vector<std::string> pieces = {
      "x",          " ",          "  ",         "\u0301",        "\u093E", "\u0915", "\u1100", "\u200D",
      "\uFE0F",     "\u20E3",     "1",          "\u0628",        "\u6F22", "\u009C", "\u01C4", std::string(1, '\0'),
      "\U0001F600", "\U0001F3FD", "\U0001F1EE", "\U0001F1F9",    "\u200B", "\u0E01", "\u0E33", "\u00E8",
      "\u0600",     "\uFF9E",     "parola ",    "numeri 12 45 ",
  };
  std::mt19937 random(3979);
  std::vector<std::string> lines;
  lines.reserve(3979);
  for (int line = 0; line < 3979; ++line) {
    std::string text;
    const auto count = static_cast<int>(random() % 1830) + 1;
    for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
    lines.push_back(std::move(text));
  }
  return lines;
}

// 3,000,000 UTF-16 units of Arabic: lines of six words of 16 letters drawn at random, one blank between
// words, each line 101 units; whole lines until the text holds 3,000,000 units (29,703 lines).
inline std::vector<std::string> ArabicWords() {
  const std::string letters = "بتثجحخسشصضطظعغفقكلمنهي";  // 22 letters, two UTF-8 bytes and one UTF-16 unit each
  const std::size_t letterCount = letters.size() / 2;
  std::mt19937 random(16);
  std::vector<std::string> lines;
  lines.reserve(29703);
  for (std::size_t units = 0; units < 3000000;) {
    std::string line;
    for (int word = 0; word < 6; ++word) {
      if (word > 0) line += ' ';
      for (int letter = 0; letter < 16; ++letter) line.append(letters, 2 * (random() % letterCount), 2);
    }
    units += 6 * 16 + 5;
    lines.push_back(std::move(line));
  }
  return lines;
}

// A million code points on one line: flags, family emoji sequences, Devanagari words, or Hangul jamo
// that all join into one character.
inline std::vector<std::string> MillionCodePoints(const std::string& piece, int codePoints) {
  std::string line;
  for (int n = 0; n + codePoints <= 1000000; n += codePoints) line += piece;
  return {"Appunti", line};
}
inline std::vector<std::string> MillionFlags() { return MillionCodePoints("\U0001F1EE\U0001F1F9", 2); }
inline std::vector<std::string> MillionFamilies() {
  return MillionCodePoints("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466", 7);
}
inline std::vector<std::string> MillionDevanagari() {
  return MillionCodePoints("\u0928\u092E\u0938\u094D\u0924\u0947 ", 7);
}
inline std::vector<std::string> MillionJamo() { return MillionCodePoints("\u1100", 1); }

// 33,280 different CJK ideographs, 48 to a line (694 lines): every one of U+4E00..U+9FFF, then the first
// 12,288 of plane 2 (U+20000..U+22FFF), of which a desktop's CJK faces draw a few hundred. What the fonts
// make of each code point is asked once in a process and kept, so it is the first plan of such a text
// that pays for asking.
inline std::vector<std::string> CjkIdeographs() {
  std::vector<std::string> lines;
  std::u32string line;
  const auto add = [&](char32_t first, char32_t last) {
    for (char32_t c = first; c <= last; ++c) {
      line += c;
      if (line.size() == 48) {
        lines.push_back(QString::fromUcs4(line.data(), static_cast<qsizetype>(line.size())).toStdString());
        line.clear();
      }
    }
  };
  add(0x4E00, 0x9FFF);
  add(0x20000, 0x22FFF);
  if (!line.empty()) lines.push_back(QString::fromUcs4(line.data(), static_cast<qsizetype>(line.size())).toStdString());
  return lines;
}

// 15 lines of Arabic words, with an emoji and a Thaana letter among them: a letter that some font may
// have but Qt's fallback does not draw (Qt refuses a face without the OpenType tables Thaana needs), so
// that each row holding it would otherwise try that face again.
inline std::vector<std::string> RefusedScript() {
  std::vector<std::string> lines = {"Appunti"};
  for (int k = 0; k < 15; ++k) {
    std::string line;
    for (int w = 0; w < 12; ++w) line += "\u0645\u0631\u062D\u0628\u0627 \u0633\u0644\u0627\u0645 ";
    line += k % 3 == 0 ? "\U0001F600 \u0780 " : "\u0780 ";
    lines.push_back(line + std::to_string(k + 1));
  }
  return lines;
}

}  // namespace printtexts
