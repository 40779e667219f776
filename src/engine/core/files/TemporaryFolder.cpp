/*
 * Makes a uniquely named folder under the system's temporary directory and removes it, with all it
 * holds, on destruction.
 */
#include "engine/core/files/TemporaryFolder.h"

#include "engine/core/Error.h"

#include <cstdlib>

namespace rumble {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "rumbleway-XXXXXX";
    // mkdtemp replaces the X's within the string itself, so afterwards it holds the real name.
    if (!mkdtemp(name.data())) throw Error("cannot make the folder {}", name);
    mPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace rumble
