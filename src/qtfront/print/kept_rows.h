// The rows laid out for printing, kept for the whole process by the text each prints, so that a row met
// again (a job printed after its preview, a line repeated, a text planned again) is neither settled nor
// measured again, only laid out.
#pragma once

#include <QHash>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <tuple>

namespace qtfront {

// The rows kept hold at most about this many bytes (as KeptRows counts them: each row's text, what its
// layout keeps beside it, and the tables' own share).
inline constexpr std::size_t kMostKeptRowBytes = std::size_t{8} << 20;

// Rows (`Row`, which counts what it keeps beside its text in `keptBytes`) kept for each device (its kind
// and resolution), type size and direction, by the text they print. Where they are full, the rows that no
// plan or print has met since the one in hand began are forgotten to make room; where every row kept is
// one of those it met, a new row is not kept. So the rows a plan meets first stay kept for the next one
// that meets them, also where a text holds more rows than are kept, and rows no longer met give way.
template <class Row>
class KeptRows {
 public:
  using Size = std::tuple<int, int, int, double, int>;

  static KeptRows& Get() {
    static KeptRows rows;
    return rows;
  }

  // A plan or a print begins: the rows met from now on are its own.
  void NewJob() { ++job_; }

  // The row kept for `text`, met again; else a new one, kept where there is room for it, or none.
  std::shared_ptr<Row> Place(const Size& size, const QString& text) {
    const auto rows = sizes_.find(size);
    if (rows != sizes_.end()) {
      const auto found = rows->second.find(text);
      if (found != rows->second.end()) {
        found->job = job_;
        ++found_;
        return found->row;
      }
    }
    const std::size_t bytes = kRowBytes + sizeof(QChar) * static_cast<std::size_t>(text.size());
    if (!Room(bytes)) return nullptr;  // which may forget rows, and sizes with them
    auto made = std::make_shared<Row>();
    sizes_[size].insert(text, Entry{made, job_, bytes});
    bytes_ += bytes;
    return made;
  }

  // Counts `bytes` more that `row`, a row kept, keeps beside its text.
  void Count(Row& row, std::size_t bytes) {
    row.keptBytes += bytes;
    bytes_ += bytes;
  }

  void Forget() {
    sizes_.clear();
    bytes_ = 0;
  }

  // How many times a row was found kept, since the process began.
  std::int64_t Found() const { return found_; }

 private:
  // What a row kept costs beside its text: its entry in the table, its place, and what each holds.
  static constexpr std::size_t kRowBytes = 256;

  struct Entry {
    std::shared_ptr<Row> row;
    std::uint32_t job = 0;  // the plan or print that met it last
    std::size_t bytes = 0;
  };

  // Whether `bytes` more may be kept, once the rows the job in hand has not met are forgotten where
  // needed (looked for once a job).
  bool Room(std::size_t bytes) {
    if (bytes_ + bytes <= kMostKeptRowBytes) return true;
    if (swept_ == job_) return false;
    swept_ = job_;
    for (auto size = sizes_.begin(); size != sizes_.end();) {
      QHash<QString, Entry>& rows = size->second;
      for (auto row = rows.begin(); row != rows.end();) {
        if (row->job == job_) {
          ++row;
          continue;
        }
        bytes_ -= row->bytes + row->row->keptBytes;
        row = rows.erase(row);
      }
      size = rows.isEmpty() ? sizes_.erase(size) : std::next(size);
    }
    return bytes_ + bytes <= kMostKeptRowBytes;
  }

  std::map<Size, QHash<QString, Entry>> sizes_;
  std::size_t bytes_ = 0;
  std::uint32_t job_ = 0;
  std::uint32_t swept_ = ~std::uint32_t{0};  // the last job that looked for rows to forget
  std::int64_t found_ = 0;
};

}  // namespace qtfront
