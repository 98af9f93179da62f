// What is measured of a text in the printing font at each size on each device, kept for the whole
// process.
#pragma once

#include <QHash>
#include <QtGlobal>
#include <map>
#include <tuple>

namespace qtfront {

// Values measured once for each key at each size on a device (its kind and resolution, and a type
// size), kept for the whole process: a hash look-up each, where a layout costs some ten thousand
// instructions. Bounded: past its most entries all are forgotten, and measured anew when asked.
template <class Key, class Value>
class KeptBySize {
 public:
  // The kind and resolution of a device, and a type size.
  using Size = std::tuple<int, int, int, double>;

  // The value of `key` at `size`, measured by `measure()` where it is not known.
  template <class Measure>
  Value Of(const Size& size, const Key& key, Measure&& measure) {
    const auto known = sizes_.find(size);
    if (known != sizes_.end()) {
      const auto found = known->second.constFind(key);
      if (found != known->second.constEnd()) return found.value();
    }
    // Measuring may ask for another key's value and fill the table.
    const Value value = measure();
    if (kept_ >= kMostKept) Forget();
    sizes_[size].insert(key, value);
    ++kept_;
    return value;
  }

  void Forget() {
    sizes_.clear();
    kept_ = 0;
  }

 private:
  static constexpr qsizetype kMostKept = qsizetype{1} << 17;
  std::map<Size, QHash<Key, Value>> sizes_;
  qsizetype kept_ = 0;
};

}  // namespace qtfront
