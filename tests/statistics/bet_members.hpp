/*
 * Maps the label of each table bet to the set of spin values that win it, and answers from that
 * map whether a spin wins a bet. The map is built on the first call and shared by reference
 * afterwards, so all callers compare against the same lists. No program header is included, so a
 * mistake in the program's own formulas can't slip into the expected values. Sector bets have no
 * entry, as their members depend on the wheel and not on the table.
 */
#pragma once

// The member set of every table bet, by label, written out from the betting table as a
// player reads it (not from the program's formulas). 37 is "00".

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vornix::testing_members {

using Members = std::set<int>;

// Both ends are included when the step lands on them: Range(1, 35, 2) gives the 18 odd numbers 1
// to 35. The step must be positive or the loop won't end as intended; first above last gives an
// empty set.
inline Members Range(int first, int last, int step = 1) {
  Members m;
  for (int n = first; n <= last; n += step) m.insert(n);
  return m;
}

// The local static is filled once by the lambda and is const, so references into it stay valid
// between calls.
inline const std::map<std::string, Members>& TableBetMembers() {
  static const std::map<std::string, Members> table = [] {
    std::map<std::string, Members> t;
    for (int n = 0; n <= 37; ++n) t["Ln" + std::to_string(n)] = {n};

    t["Ln2_0"] = {0, 37};
    t["Ln12345"] = {0, 37, 1, 2, 3};

    // The position in this list is the bet's number, so the order matters. Each street gives two
    // pairs inside it and three to the next street, the last street only its two: 11 * 5 + 2 = 57.
    const std::vector<Members> doubles = {
        {1, 2},   {2, 3},   {1, 4},   {2, 5},   {3, 6},    // street 1-3
        {4, 5},   {5, 6},   {4, 7},   {5, 8},   {6, 9},    // 4-6
        {7, 8},   {8, 9},   {7, 10},  {8, 11},  {9, 12},   // 7-9
        {10, 11}, {11, 12}, {10, 13}, {11, 14}, {12, 15},  // 10-12
        {13, 14}, {14, 15}, {13, 16}, {14, 17}, {15, 18},  // 13-15
        {16, 17}, {17, 18}, {16, 19}, {17, 20}, {18, 21},  // 16-18
        {19, 20}, {20, 21}, {19, 22}, {20, 23}, {21, 24},  // 19-21
        {22, 23}, {23, 24}, {22, 25}, {23, 26}, {24, 27},  // 22-24
        {25, 26}, {26, 27}, {25, 28}, {26, 29}, {27, 30},  // 25-27
        {28, 29}, {29, 30}, {28, 31}, {29, 32}, {30, 33},  // 28-30
        {31, 32}, {32, 33}, {31, 34}, {32, 35}, {33, 36},  // 31-33
        {34, 35}, {35, 36}};                               // 34-36
    // Labels count from 1, so {1, 2} at k = 0 becomes Ln2_1, and the Ln2_0 entry set above is not
    // overwritten.
    for (std::size_t k = 0; k < doubles.size(); ++k) t["Ln2_" + std::to_string(k + 1)] = doubles[k];

    // Two corner bets lie between each street and the next, 11 * 2 = 22, again in label order:
    // {17, 18, 20, 21} at k = 11 is L4_12.
    const std::vector<Members> fours = {
        {1, 2, 4, 5},     {2, 3, 5, 6},     {4, 5, 7, 8},     {5, 6, 8, 9},     {7, 8, 10, 11},
        {8, 9, 11, 12},   {10, 11, 13, 14}, {11, 12, 14, 15}, {13, 14, 16, 17}, {14, 15, 17, 18},
        {16, 17, 19, 20}, {17, 18, 20, 21}, {19, 20, 22, 23}, {20, 21, 23, 24}, {22, 23, 25, 26},
        {23, 24, 26, 27}, {25, 26, 28, 29}, {26, 27, 29, 30}, {28, 29, 31, 32}, {29, 30, 32, 33},
        {31, 32, 34, 35}, {32, 33, 35, 36}};
    for (std::size_t k = 0; k < fours.size(); ++k) t["L4_" + std::to_string(k + 1)] = fours[k];

    const std::vector<Members> streets = {{1, 2, 3},    {4, 5, 6},    {7, 8, 9},    {10, 11, 12},
                                          {13, 14, 15}, {16, 17, 18}, {19, 20, 21}, {22, 23, 24},
                                          {25, 26, 27}, {28, 29, 30}, {31, 32, 33}, {34, 35, 36}};
    for (std::size_t k = 0; k < streets.size(); ++k)
      t["L" + std::to_string(k + 1) + "c"] = streets[k];

    // First and last number of each pair of neighbouring streets. The starts are 3 apart but each
    // range holds 6 numbers, so an inner street is in two of them: 4 to 6 is in both L2_1 and
    // L2_2.
    const std::vector<std::pair<int, int>> sixLines = {{1, 6},   {4, 9},   {7, 12},  {10, 15},
                                                       {13, 18}, {16, 21}, {19, 24}, {22, 27},
                                                       {25, 30}, {28, 33}, {31, 36}};
    for (std::size_t k = 0; k < sixLines.size(); ++k) {
      t["L2_" + std::to_string(k + 1)] = Range(sixLines[k].first, sixLines[k].second);
    }

    t["Lr1"] = {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34};
    t["Lr2"] = {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35};
    t["Lr3"] = {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36};
    t["L1rd"] = Range(1, 12);
    t["L2rd"] = Range(13, 24);
    t["L3rd"] = Range(25, 36);
    t["Lred"] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    t["Lblack"] = {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};
    // 0 and 37 are in neither Lodd nor Leven: the ranges stop at 36 and the even one starts at 2,
    // so both zeros lose these bets.
    t["Lodd"] = Range(1, 35, 2);
    t["Leven"] = Range(2, 36, 2);
    t["L1to18"] = Range(1, 18);
    t["L19to36"] = Range(19, 36);
    return t;
  }();
  return table;
}

// at() throws std::out_of_range for an unknown label, so a misspelt one can't pass for a losing
// bet.
inline bool Wins(const std::string& label, int spin) {
  const Members& m = TableBetMembers().at(label);
  return m.count(spin) != 0;
}

}  // namespace vornix::testing_members
