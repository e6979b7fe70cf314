#pragma once
// The lines of a text file held in memory: split at line feeds, a carriage return before one
// taken off, a last line without a line feed counted too.
#include <cstddef>
#include <string_view>
#include <vector>

namespace gridel {

struct Line {
  int number = 0;         // from 1
  std::string_view text;  // without its line end
  size_t next = 0;        // where the next line begins
};

// for (const Line& line : LinesOf(text)) ...
class LinesOf {
 public:
  explicit LinesOf(std::string_view text) : text_(text) {}

  class iterator {
   public:
    iterator(std::string_view text, size_t pos, int number) : text_(text), number_(number) {
      Take(pos);
    }
    const Line& operator*() const { return line_; }
    const Line* operator->() const { return &line_; }
    iterator& operator++() {
      Take(line_.next);
      return *this;
    }
    bool operator!=(const iterator& other) const { return start_ != other.start_; }

   private:
    void Take(size_t pos) {
      start_ = pos;
      if (pos >= text_.size()) {
        start_ = text_.size();
        return;
      }
      size_t end = text_.find('\n', pos);
      line_.next = end == std::string_view::npos ? text_.size() : end + 1;
      if (end == std::string_view::npos) end = text_.size();
      line_.text = text_.substr(pos, end - pos);
      if (!line_.text.empty() && line_.text.back() == '\r') line_.text.remove_suffix(1);
      line_.number = ++number_;
    }
    std::string_view text_;
    size_t start_ = 0;
    int number_ = 0;
    Line line_;
  };

  iterator begin() const { return iterator(text_, 0, 0); }
  iterator end() const { return iterator(text_, text_.size(), 0); }

 private:
  std::string_view text_;
};

// The lines of text, each without its line end.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (const Line& line : LinesOf(text)) lines.push_back(line.text);
  return lines;
}

}  // namespace gridel
