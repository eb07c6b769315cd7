#include "FendaroMainForm.h"

int main(int argc, char** argv) {
    return FMXmain(argc, argv);
}
