#pragma once
// libdvbv5's file functions report problems on standard error, with no way to hand them a
// log function. A capture takes what they print there, so our front ends can say it in
// their own message and keep standard error for their own lines.

#include <string>

class LibraryMessages
{
public:
    // From here on, standard error goes to a scratch file (if one can be had).
    LibraryMessages();
    ~LibraryMessages();
    LibraryMessages(const LibraryMessages &) = delete;
    LibraryMessages &operator=(const LibraryMessages &) = delete;

    // Gives standard error back and returns what was printed meanwhile, as one line: line
    // ends become "; ", the library's "ERROR"/"WARNING" prefixes and colour codes go.
    std::string finish();

private:
    int m_saved = -1;
    void *m_file = nullptr;  // FILE*, kept out of the header
};
