// Builds without the DVB library (Windows): no file is handed to it, so every file of its
// formats is refused up front with the reason.
#include "input_file.h"
#include "library_input.h"

std::string whyLibraryCannotRead(std::string_view, LibraryFileFormat)
{
    return noDvbLibrary();
}
