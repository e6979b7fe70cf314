#include "wordlists/BuiltinLists.h"

namespace gridel {

std::optional<std::string_view> BuiltinWordList(const std::string&) { return std::nullopt; }

}  // namespace gridel

namespace gridel {
void PrepareVocabulary(Files&, bool) {}
}  // namespace gridel
