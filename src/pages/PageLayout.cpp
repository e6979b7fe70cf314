#include "pages/PageLayout.h"

#include <algorithm>
#include <cmath>

#include "formats/Enumeration.h"
#include "pages/WrapText.h"

namespace gridel::formats {

namespace {

constexpr double kMargin = 36;   // half an inch all round
constexpr double kGap = 12;      // between columns, and below the grid
constexpr double kMaxCell = 36;  // a small grid is not blown up past half an inch a cell
constexpr double kMinCell = 12;
constexpr double kTitleSize = 16;
constexpr double kAuthorSize = 10;
constexpr double kHeadingSize = 10;
constexpr double kFootSize = 8;
constexpr double kLeading = 1.18;  // a clue line's height over its font size
constexpr double kClueSizes[] = {9.5, 9, 8.5, 8};
constexpr int kFewestColumns = 3, kMostColumns = 5;
// The numbers of the grid are never smaller than this (print size, 6 pt), nor larger than 9.
constexpr double kSmallestNumber = 6;

// A heading ("Across", "Down") or a clue, as it goes into a column.
struct Item {
  bool heading = false;
  std::string number, text;
};

using Lines = std::vector<std::string>;

struct ClueFont {
  double size = 9;
  double numberWidth = 0;  // the number, right-aligned, then the text
  double Line() const { return size * kLeading; }
  double Height(const Item& item, const Lines& lines) const {
    return item.heading ? kHeadingSize * 1.7
                        : static_cast<double>(lines.size()) * Line() + size * 0.35;
  }
};

struct Column {
  double x = 0, top = 0, bottom = 0;
  int page = 0;
};

struct Placed {
  size_t item = 0;
  int page = 0;
  double x = 0, y = 0;  // the item's top
};

// Yields column i, false when there is none (the clues do not fit).
using ColumnSource = std::function<bool(size_t i, Column& c)>;

// Places the items top to bottom in one column after another: a clue is never split, a
// heading goes with the clue after it, and an item taller than a whole column gets one alone.
bool Flow(const std::vector<Item>& items, const std::vector<Lines>& wrapped, const ClueFont& f,
          const ColumnSource& columns, std::vector<Placed>& out) {
  size_t ci = 0;
  Column col;
  if (!columns(ci, col)) return items.empty();
  double y = col.top;
  for (size_t i = 0; i < items.size(); ++i) {
    double need = f.Height(items[i], wrapped[i]);
    if (items[i].heading && i + 1 < items.size()) need += f.Height(items[i + 1], wrapped[i + 1]);
    while (y + need > col.bottom && y > col.top) {
      if (!columns(++ci, col)) return false;
      y = col.top;
    }
    out.push_back({i, col.page, col.x, y});
    y += f.Height(items[i], wrapped[i]);
  }
  return true;
}

// The page shows the words the puzzle comes with (the request's slots, which lie inside the
// grid), not a numbering of its own.
using CellCounts = std::vector<std::vector<int>>;

// How many words cross each cell.
CellCounts WordsThrough(const Puzzle& p) {
  CellCounts words(p.grid.size(), std::vector<int>(p.grid.size(), 0));
  for (const auto* list : {&p.across, &p.down})
    for (const Clue& c : *list)
      for (int k = 0; k < c.slot.length; ++k)
        ++words[static_cast<size_t>(c.slot.row - 1 + (c.slot.across ? 0 : k))]
               [static_cast<size_t>(c.slot.col - 1 + (c.slot.across ? k : 0))];
  return words;
}

// The number of the word starting in each cell, 0 for none.
CellCounts CellNumbers(const Puzzle& p) {
  CellCounts numbers(p.grid.size(), std::vector<int>(p.grid.size(), 0));
  for (const auto* list : {&p.across, &p.down})
    for (const Clue& c : *list)
      numbers[static_cast<size_t>(c.slot.row - 1)][static_cast<size_t>(c.slot.col - 1)] =
          c.slot.number;
  return numbers;
}

bool HasUncheckedLetter(const Puzzle& p) {
  const CellCounts words = WordsThrough(p);
  for (size_t r = 0; r < p.grid.size(); ++r)
    for (size_t c = 0; c < p.grid[r].size(); ++c)
      if (p.grid[r][c] != kBlock && words[r][c] < 2) return true;
  return false;
}

std::vector<Item> Items(const Puzzle& p, bool enumerated) {
  std::vector<Item> items;
  for (const auto& [name, list] : {std::pair{"Across", &p.across}, {"Down", &p.down}}) {
    items.push_back({true, "", name});
    for (const Clue& c : *list)
      items.push_back({false, std::to_string(c.slot.number), ShownClue(c, enumerated)});
  }
  return items;
}

// What the page's parts have in common: its size, the header's and the body's place.
struct Frame {
  PaperSize paper;
  double textWidth = 0;
  double bodyTop = 0, bodyBottom = 0;
};

// One way to lay out the first page: the clue size, the columns, how many of them (from the
// right) the grid spans, and its cells.
struct Plan {
  double clueSize = 9;
  int columns = 4;
  int span = 3;
  double cell = 20;
  bool gridAlone = false;
};

class Layout {
 public:
  Layout(const Puzzle& p, const PageOptions& o, const TextMeasure& measure)
      : p_(p), measure_(measure), items_(Items(p, ShowsEnumerations(p, o.enumerations))) {
    frame_.paper = SizeOf(o.paper);
    frame_.textWidth = frame_.paper.width - 2 * kMargin;
    frame_.bodyTop = HeaderBottom() + 10;
    frame_.bodyBottom = frame_.paper.height - kMargin;
  }

  const Frame& frame() const { return frame_; }
  int Side() const { return std::max(1, p_.Side()); }

  double ColumnWidth(int n) const { return (frame_.textWidth - (n - 1) * kGap) / n; }

  ClueFont Font(double size) const {
    double widest = 0;
    for (const Item& item : items_) widest = std::max(widest, measure_(item.number, size, true));
    return {size, widest + size * 0.45};
  }

  std::vector<Lines> Wrap(const ClueFont& f, double columnWidth) const {
    std::vector<Lines> out;
    const auto m = [&](std::string_view s) { return measure_(s, f.size, false); };
    for (const Item& item : items_)
      out.push_back(item.heading ? Lines{item.text}
                                 : WrapText(m, item.text, columnWidth - f.numberWidth));
    return out;
  }

  double GridLeft(const Plan& plan) const {
    const double grid = plan.cell * Side();
    if (plan.gridAlone || plan.span == plan.columns) return kMargin + (frame_.textWidth - grid) / 2;
    return kMargin + frame_.textWidth - grid;
  }

  // The first page's columns: those left of the grid from the top, those it spans below it.
  ColumnSource FirstPage(const Plan& plan) const {
    return [this, plan](size_t i, Column& c) {
      if (i >= static_cast<size_t>(plan.columns)) return false;
      const int k = static_cast<int>(i);
      c.x = kMargin + k * (ColumnWidth(plan.columns) + kGap);
      c.top = k < plan.columns - plan.span ? frame_.bodyTop
                                           : frame_.bodyTop + plan.cell * Side() + kGap;
      c.bottom = frame_.bodyBottom;
      c.page = 0;
      return true;
    };
  }

  // Whole columns from the second page on, as many pages as needed.
  ColumnSource LaterPages(int columns) const {
    return [this, columns](size_t i, Column& c) {
      c.page = 1 + static_cast<int>(i) / columns;
      c.x = kMargin +
            static_cast<double>(i % static_cast<size_t>(columns)) * (ColumnWidth(columns) + kGap);
      c.top = kMargin;
      c.bottom = frame_.bodyBottom;
      return true;
    };
  }

  bool Fits(const Plan& plan, const ClueFont& f, const std::vector<Lines>& wrapped,
            std::vector<Placed>* placed = nullptr) const {
    std::vector<Placed> out;
    const bool fits = Flow(items_, wrapped, f, FirstPage(plan), out);
    if (placed) *placed = out;
    return fits;
  }

  Plan Choose() const;
  Drawing Draw(const Plan& plan, bool withSolution, LayoutMeasures* measures) const;

 private:
  double HeaderBottom() const {
    double y = kMargin;
    if (!p_.title.empty()) y += kTitleSize;
    if (!p_.author.empty()) y += 5 + kAuthorSize;
    return y + 6;
  }
  Plan BestOnOnePage(double size) const;
  Plan GridAlone() const;
  void DrawHeader(DrawnPage& page) const;
  void DrawFoot(DrawnPage& page) const;
  void DrawGrid(DrawnPage& page, double left, double top, double cell, bool letters) const;
  void DrawClues(Drawing& d, const Plan& plan) const;

  const Puzzle& p_;
  const TextMeasure& measure_;
  std::vector<Item> items_;
  Frame frame_;
};

// The largest cells, for one clue size, with which every clue fits on the first page; a cell of
// 0 when none do. The room for clues only shrinks as the grid grows, so the cells are found by
// halving the range.
Plan Layout::BestOnOnePage(double size) const {
  const ClueFont f = Font(size);
  Plan best;
  best.cell = 0;
  for (int n = kFewestColumns; n <= kMostColumns; ++n) {
    const std::vector<Lines> wrapped = Wrap(f, ColumnWidth(n));
    for (int span = 1; span <= n; ++span) {
      Plan plan{size, n, span, 0, false};
      const double spanWidth = span * ColumnWidth(n) + (span - 1) * kGap;
      double lo = kMinCell, hi = std::min(kMaxCell, spanWidth / Side());
      plan.cell = lo;
      if (hi < lo || !Fits(plan, f, wrapped)) continue;
      plan.cell = hi;
      if (!Fits(plan, f, wrapped)) {
        for (int step = 0; step < 14; ++step) {
          plan.cell = (lo + hi) / 2;
          (Fits(plan, f, wrapped) ? lo : hi) = plan.cell;
        }
        plan.cell = lo;
      }
      if (plan.cell > best.cell + 0.01) best = plan;
    }
  }
  return best;
}

// The grid as large as the page holds it, the clues from the second page in the columns that
// take the fewest pages, at the largest clue size that does.
Plan Layout::GridAlone() const {
  Plan best;
  best.gridAlone = true;
  int fewest = 1 << 30;
  for (const double size : kClueSizes)
    for (int n = kFewestColumns; n <= kMostColumns; ++n) {
      const ClueFont f = Font(size);
      std::vector<Placed> placed;
      Flow(items_, Wrap(f, ColumnWidth(n)), f, LaterPages(n), placed);
      const int pages = placed.empty() ? 1 : placed.back().page;
      if (pages < fewest) {
        fewest = pages;
        best.clueSize = size;
        best.columns = n;
      }
    }
  best.span = best.columns;
  best.cell = std::min(frame_.textWidth, frame_.bodyBottom - frame_.bodyTop) / Side();
  return best;
}

Plan Layout::Choose() const {
  // A small grid at its largest cells needs no more than that.
  const double wanted = std::min(frame_.textWidth / 2, kMaxCell * Side()) - 0.01;
  for (const double size : kClueSizes) {
    const Plan plan = BestOnOnePage(size);
    if (plan.cell > 0 && plan.cell * Side() >= wanted) return plan;
  }
  return GridAlone();
}

void Layout::DrawHeader(DrawnPage& page) const {
  const double middle = frame_.paper.width / 2;
  double y = kMargin;
  if (!p_.title.empty()) {
    y += kTitleSize;
    page.texts.push_back({"title", kTitleSize, true, Anchor::Middle, {{middle, y, p_.title}}});
  }
  if (!p_.author.empty()) {
    y += 5 + kAuthorSize;
    page.texts.push_back({"author", kAuthorSize, false, Anchor::Middle, {{middle, y, p_.author}}});
  }
  page.boxes.push_back({kMargin, y + 5, frame_.textWidth, 0.6, true, 0});
}

// The copyright at the foot of every page, with its sign unless it has one.
void Layout::DrawFoot(DrawnPage& page) const {
  if (p_.copyright.empty()) return;
  std::string text = p_.copyright;
  const bool signed_ = text.rfind("\xC2\xA9", 0) == 0 || text.rfind("(c)", 0) == 0 ||
                       text.rfind("(C)", 0) == 0 || text.rfind("Copyright", 0) == 0;
  if (!signed_) text = "\xC2\xA9 " + text;
  page.texts.push_back({"copyright",
                        kFootSize,
                        false,
                        Anchor::Middle,
                        {{frame_.paper.width / 2, frame_.paper.height - 20, text}}});
}

// The grid at (left, top): blocks filled, every cell outlined, the numbers of word starts in
// their corners, and the letters when asked.
void Layout::DrawGrid(DrawnPage& page, double left, double top, double cell, bool letters) const {
  const CellCounts numbers = CellNumbers(p_);
  const double numberSize = std::clamp(cell * 0.3, kSmallestNumber, 9.0);
  for (size_t r = 0; r < p_.grid.size(); ++r)
    for (size_t c = 0; c < p_.grid[r].size(); ++c) {
      const double x = left + static_cast<double>(c) * cell,
                   y = top + static_cast<double>(r) * cell;
      const bool block = p_.grid[r][c] == kBlock;
      page.boxes.push_back({x, y, cell, cell, block, 0.6});
      if (block) continue;
      if (std::find(p_.circles.begin(), p_.circles.end(),
                    std::pair{static_cast<int>(r) + 1, static_cast<int>(c) + 1}) !=
          p_.circles.end())
        page.rings.push_back({x + cell / 2, y + cell / 2, cell * 0.46, 0.6});
      if (numbers[r][c] != 0)
        page.texts.push_back({"cell-number",
                              numberSize,
                              false,
                              Anchor::Start,
                              {{x + cell * 0.06, y + numberSize * 0.92 + cell * 0.03,
                                std::to_string(numbers[r][c])}}});
      if (letters)
        page.texts.push_back({"letter",
                              cell * 0.55,
                              false,
                              Anchor::Middle,
                              {{x + cell / 2, y + cell * 0.8, std::string(1, p_.grid[r][c])}}});
    }
  const double side = cell * static_cast<double>(p_.grid.size());
  page.boxes.push_back({left, top, side, side, false, 1.5});
}

void Layout::DrawClues(Drawing& d, const Plan& plan) const {
  const ClueFont f = Font(plan.clueSize);
  const std::vector<Lines> wrapped = Wrap(f, ColumnWidth(plan.columns));
  std::vector<Placed> placed;
  if (plan.gridAlone)
    Flow(items_, wrapped, f, LaterPages(plan.columns), placed);
  else
    Fits(plan, f, wrapped, &placed);
  for (const Placed& at : placed) {
    while (d.pages.size() <= static_cast<size_t>(at.page)) d.pages.emplace_back();
    DrawnPage& page = d.pages[static_cast<size_t>(at.page)];
    const Item& item = items_[at.item];
    if (item.heading) {
      page.texts.push_back(
          {"heading", kHeadingSize, true, Anchor::Start, {{at.x, at.y + kHeadingSize, item.text}}});
      continue;
    }
    const double baseline = at.y + f.size;
    page.texts.push_back({"number",
                          f.size,
                          true,
                          Anchor::End,
                          {{at.x + f.numberWidth - f.size * 0.4, baseline, item.number}}});
    TextBlock clue{"clue", f.size, false, Anchor::Start, {}};
    const Lines& lines = wrapped[at.item];
    for (size_t i = 0; i < lines.size(); ++i)
      clue.lines.push_back(
          {at.x + f.numberWidth, baseline + static_cast<double>(i) * f.Line(), lines[i]});
    page.texts.push_back(clue);
  }
}

Drawing Layout::Draw(const Plan& plan, bool withSolution, LayoutMeasures* measures) const {
  Drawing d;
  d.width = frame_.paper.width;
  d.height = frame_.paper.height;
  d.title = p_.title;
  d.author = p_.author;
  d.pages.emplace_back();
  DrawHeader(d.pages[0]);
  DrawGrid(d.pages[0], GridLeft(plan), frame_.bodyTop, plan.cell, false);
  DrawClues(d, plan);
  const int cluePages = static_cast<int>(d.pages.size());
  if (withSolution) {
    DrawnPage page;
    const std::string heading = p_.title.empty() ? "Solution" : "Solution: " + p_.title;
    page.texts.push_back(
        {"heading", 12, true, Anchor::Middle, {{frame_.paper.width / 2, kMargin + 12, heading}}});
    const double top = kMargin + 30;
    const double cell =
        std::min(plan.cell, std::min(frame_.textWidth, frame_.bodyBottom - top) / Side());
    DrawGrid(page, kMargin + (frame_.textWidth - cell * Side()) / 2, top, cell, true);
    d.pages.push_back(page);
  }
  for (DrawnPage& page : d.pages) DrawFoot(page);
  if (measures) {
    measures->cluePages = cluePages;
    measures->gridWidth = plan.cell * Side();
    measures->textWidth = frame_.textWidth;
    measures->clueSize = plan.clueSize;
    measures->numberSize = std::clamp(plan.cell * 0.3, kSmallestNumber, 9.0);
    measures->columns = plan.columns;
  }
  return d;
}

}  // namespace

PaperSize SizeOf(Paper p) {
  if (p == Paper::Letter) return {612, 792};
  return {595.276, 841.89};
}

bool ShowsEnumerations(const Puzzle& p, EnumerationRule rule) {
  if (rule != EnumerationRule::Auto) return rule == EnumerationRule::Always;
  for (const auto* list : {&p.across, &p.down})
    for (const Clue& c : *list)
      if (OwnEnumerationAt(c.text) != std::string::npos) return true;
  return HasUncheckedLetter(p);
}

std::string ShownClue(const Clue& c, bool enumerated) {
  const size_t own = OwnEnumerationAt(c.text);
  if (!enumerated) return own == std::string::npos ? c.text : c.text.substr(0, own);
  if (own != std::string::npos) return c.text;
  const std::string enumeration = "(" + WordBreaks(c) + ")";
  return c.text.empty() ? enumeration : c.text + " " + enumeration;
}

Drawing LayOutPages(const Puzzle& p, const PageOptions& o, const TextMeasure& measure,
                    LayoutMeasures* measures) {
  const Layout layout(p, o, measure);
  return layout.Draw(layout.Choose(), o.withSolution, measures);
}

}  // namespace gridel::formats
