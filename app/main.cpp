#include "FendaroMainForm.h"

#include <csignal>

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // A file-size limit then makes a write fail with a reason the user is told, where
    // the default would end the program silently with a temporary file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    return FMXmain(argc, argv);
}
