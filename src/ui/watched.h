// The state of a control that the front end shows: a value that tells its control when code changes
// it, so the front end brings up to date only what changed. It reads and writes like the plain value.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

class Control;

// Marks the control's shown state as changed since the front end last brought it up to date.
void MarkChanged(Control* control);

template <class T>
class Watched {
 public:
  explicit Watched(Control* owner, T value = T()) : owner_(owner), value_(std::move(value)) {}
  // A copy is a plain value of its own: it belongs to no control.
  Watched(const Watched& other) : owner_(nullptr), value_(other.value_) {}
  Watched& operator=(const Watched& other) { return *this = other.value_; }
  Watched& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      MarkChanged(owner_);
    }
    return *this;
  }
  Watched& operator=(T&& value) {
    if (!(value_ == value)) {
      value_ = std::move(value);
      MarkChanged(owner_);
    }
    return *this;
  }
  template <class U>
  requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, T> &&
           !std::is_same_v<std::remove_cvref_t<U>, Watched>) Watched&
  operator=(U&& value) {
    return *this = T(std::forward<U>(value));
  }

  operator const T&() const { return value_; }
  operator std::string_view() const requires std::is_same_v<T, std::string> { return value_; }
  const T& Value() const { return value_; }

  // Pointers (a popup menu) reach their target.
  T operator->() const requires std::is_pointer_v<T> { return value_; }

  // Texts (captions, hints) answer as a string does.
  bool empty() const { return value_.empty(); }
  std::size_t size() const { return value_.size(); }
  template <class... A>
  auto find(const A&... a) const {
    return value_.find(a...);
  }
  template <class... A>
  auto rfind(const A&... a) const {
    return value_.rfind(a...);
  }
  void clear() { *this = T(); }

  // Numbers, flags, enumerations and pointers compare as the plain value; texts need these.
  friend bool operator==(const Watched& a, const T& b) requires std::is_same_v<T, std::string> { return a.value_ == b; }
  friend bool operator==(const Watched& a, const Watched& b) requires std::is_same_v<T, std::string> {
    return a.value_ == b.value_;
  }
  friend bool operator==(const Watched& a, const char* b) requires std::is_same_v<T, std::string> {
    return a.value_ == b;
  }
  friend T operator+(const Watched& a, const Watched& b) requires std::is_same_v<T, std::string> {
    return a.value_ + b.value_;
  }
  friend T operator+(const Watched& a, const T& b) requires std::is_same_v<T, std::string> { return a.value_ + b; }
  friend T operator+(const T& a, const Watched& b) requires std::is_same_v<T, std::string> { return a + b.value_; }
  friend T operator+(const Watched& a, const char* b) requires std::is_same_v<T, std::string> { return a.value_ + b; }
  friend T operator+(const char* a, const Watched& b) requires std::is_same_v<T, std::string> { return a + b.value_; }
  friend T operator+(const Watched& a, char b) requires std::is_same_v<T, std::string> { return a.value_ + b; }
  friend T operator+(char a, const Watched& b) requires std::is_same_v<T, std::string> { return a + b.value_; }
  friend std::ostream& operator<<(std::ostream& out, const Watched& w) requires requires(std::ostream& o, const T& v) {
    o << v;
  }
  { return out << w.value_; }

 private:
  Control* owner_;
  T value_;
};

// A list a control shows (status panels, chart bars): any access that may write marks the control.
template <class T>
class WatchedList {
 public:
  explicit WatchedList(Control* owner) : owner_(owner) {}
  WatchedList(const WatchedList&) = delete;
  WatchedList& operator=(const WatchedList&) = delete;
  WatchedList& operator=(std::vector<T> items) {
    items_ = std::move(items);
    MarkChanged(owner_);
    return *this;
  }
  WatchedList& operator=(std::initializer_list<T> items) { return *this = std::vector<T>(items); }

  const std::vector<T>& Items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T& operator[](std::size_t i) {
    MarkChanged(owner_);
    return items_[i];
  }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  void push_back(T item) {
    items_.push_back(std::move(item));
    MarkChanged(owner_);
  }
  void clear() {
    items_.clear();
    MarkChanged(owner_);
  }

 private:
  Control* owner_;
  std::vector<T> items_;
};

}  // namespace ui
