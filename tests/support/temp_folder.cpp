/*
 * Creates a uniquely named folder for a test and deletes it at the end.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace testing_support {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X's in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "platformer-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have taken rights away that remove_all needs.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace testing_support
