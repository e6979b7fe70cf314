#include "results/StoredWord.h"

#include "shell/TextTable.h"

namespace gridel {

// Placeholder until the result list lands.
int CategoryCode(std::string_view, int) { return 0; }
std::string DisplayForm(std::string_view entry) { return " " + RTrim(entry); }

}  // namespace gridel
