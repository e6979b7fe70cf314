// Filing found words into the category bins: the bin of each code, the catch-all in ShortList,
// the capacities and the emptying before a search.
#include <string>

#include "results/CategoryBins.h"
#include "support/TestKit.h"

namespace gridel::test {
namespace {

std::string Part(char c) {
  return std::string(1, static_cast<char>(static_cast<unsigned char>(c) | 0x80));
}

TEST(CategoryBins, EachCodeGoesToItsBinAndCode3ToTheCatchAll) {
  World w;
  Globals& g = w.g;
  FileWord(g, "able", 4);                     // 0
  FileWord(g, "catS", 4);                     // 1
  FileWord(g, "agaPe", 5);                    // 2
  FileWord(g, "abCD", 4);                     // 3: ordinary, with code 0
  FileWord(g, "mArs", 4);                     // 4
  FileWord(g, "zEuS", 4);                     // 5
  FileWord(g, "paRIs", 5);                    // 6
  FileWord(g, "gEUS", 4);                     // 7
  FileWord(g, "ice" + Part('c') + "ap", 6);   // 8
  FileWord(g, "el" + Part('p') + "ASo", 6);   // 6: its capitals, not the part mark
  FileWord(g, "ice" + Part('c') + "apS", 7);  // 1
  EXPECT_EQ(g.Bins[0].count, 2);
  EXPECT_EQ(g.ShortList[1], "able    ");
  EXPECT_EQ(g.ShortList[2], "abCD    ");
  EXPECT_EQ(g.Bins[3].count, 0);
  EXPECT_EQ(g.Bins[1].count, 2);
  EXPECT_EQ(g.BinWords[1][1], "catS    ");
  EXPECT_EQ(g.BinWords[1][2], "ice" + Part('c') + "apS ");
  EXPECT_EQ(g.BinWords[2][1], "agaPe   ");
  EXPECT_EQ(g.BinWords[4][1], "mArs    ");
  EXPECT_EQ(g.BinWords[5][1], "zEuS    ");
  EXPECT_EQ(g.Bins[6].count, 2);
  EXPECT_EQ(g.BinWords[6][1], "paRIs   ");
  EXPECT_EQ(g.BinWords[6][2], "el" + Part('p') + "ASo  ");
  EXPECT_EQ(g.BinWords[7][1], "gEUS    ");
  EXPECT_EQ(g.Bins[8].count, 1);
  EXPECT_EQ(g.BinWords[8][1], "ice" + Part('c') + "ap  ");
  // The trailing blanks of a list entry are allowed; the stored word keeps its first 8.
  FileWord(g, "paRIs           ", 5);
  EXPECT_EQ(g.Bins[6].count, 3);
  EXPECT_EQ(g.BinWords[6][3], "paRIs   ");
}

TEST(CategoryBins, AFullBinDropsFurtherWordsSilently) {
  World w;
  Globals& g = w.g;
  // Distinct words of letters only: two letters from the index, then the tail.
  auto word = [](int i, const std::string& tail) {
    return std::string(1, static_cast<char>('a' + i / 26)) + static_cast<char>('a' + i % 26) + tail;
  };
  for (int i = 0; i < 40; ++i) {
    FileWord(g, word(i, "Mxx"), 5);  // Proper Name
    FileWord(g, word(i, "MxY"), 5);  // Myth/Fiction
  }
  EXPECT_EQ(g.Bins[4].count, 40);
  EXPECT_EQ(g.BinWords[4][40], word(39, "Mxx") + "   ");
  EXPECT_EQ(g.Bins[5].count, 32);
  EXPECT_EQ(g.BinWords[5][32], word(31, "MxY") + "   ");
  // The capacities of the bins.
  const int capacity[9] = {1024, 512, 64, 0, 64, 32, 32, 64, 256};
  for (int c = 0; c <= 8; ++c) EXPECT_EQ(g.Bins[static_cast<size_t>(c)].capacity, capacity[c]) << c;
  // The catch-all takes 1024 ordinary words.
  for (int i = 0; i < 1030; ++i) FileWord(g, word(i % 676, "zz"), 4);
  EXPECT_EQ(g.Bins[0].count, 1024);
}

TEST(CategoryBins, EmptyBinsSetsEveryCounterTo0) {
  World w;
  Globals& g = w.g;
  FileWord(g, "able", 4);
  FileWord(g, "catS", 4);
  FileWord(g, "ice" + Part('c') + "ap", 6);
  EmptyBins(g);
  for (const CategoryBin& b : g.Bins) EXPECT_EQ(b.count, 0);
  // Filing starts again at entry 1.
  FileWord(g, "bard", 4);
  EXPECT_EQ(g.Bins[0].count, 1);
  EXPECT_EQ(g.ShortList[1], "bard    ");
}

}  // namespace
}  // namespace gridel::test
