#pragma once
// Entries of one stem: a word beside its own inflections (COIN and COINS, IRRITATE and
// IRRITATED) reads as a repeat to a solver, and so does a long entry inside another.
//
// The stems of a word are the forms a plain suffix rule strips it to (plural -S, -ES and -IES,
// past -ED and -IED, -ING, with a doubled last consonant undone and a lost E put back), and the
// word itself; two words are of one stem when their stems meet. The rule errs towards finding
// a kinship (CARED and CARS meet in CAR), which costs a fill a word, never lets a pair through.
#include <string>
#include <string_view>
#include <vector>

namespace gridel::fill {

// Entries this long or longer may not stand inside another entry.
inline constexpr int kMinInnerEntry = 5;

// The stems of an upper-case word, the word itself first; none shorter than three letters.
// plural: the vocabulary marks the word as a plural or an S form, so its S comes off whatever
// letter precedes it.
std::vector<std::string> StemsOf(std::string_view word, bool plural = false);

// Every word that StemsOf may take to this stem (the stem itself, its S, ES, D, ED, ING forms,
// with a doubled last letter, a lost E, Y as IES and IED): a superset, to be checked by StemsOf.
std::vector<std::string> FormsOf(std::string_view stem);

// Whether two different entries may not stand in one fill: one stem, or the shorter (of
// kMinInnerEntry letters or more) inside the longer.
bool Kindred(std::string_view a, std::string_view b);

// Whether a word of the vocabulary (plural: as it marks the word) may not stand beside an entry
// the setter wrote in full, as the filler keeps it apart: the same word, one stem (the entry's
// stems read without a mark), or the shorter of kMinInnerEntry letters or more inside the
// longer.
bool KinToGiven(std::string_view word, bool plural, std::string_view given);

}  // namespace gridel::fill
