// Texts a user may paste into a box, as the benchmarks of boxes fill them: what a number box holds
// (32,767 UTF-16 units) of flags or of words.
#pragma once

#include <QString>

namespace benchsupport {

inline constexpr int kFullBoxUnits = 32767;

// `count` flags of Italy, two UTF-16 units each as a pair of regional indicators (8,191 fill a box).
inline QString Flags(int count) { return QStringLiteral("\U0001F1EE\U0001F1F9").repeated(count); }

// Words of the game, blank after blank, cut to `units` units.
inline QString Words(int units) {
  const QString words = QStringLiteral("numero estratto ritardo frequenza ambo terno cinquina ");
  QString typed;
  while (typed.size() < units) typed += words;
  typed.truncate(units);
  return typed;
}

}  // namespace benchsupport
