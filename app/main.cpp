/*
 * Passes the program path to Program and returns its exit status.
 */
#include "app/Program.h"

int main(int, char* argv[]) {
    app::Program program(argv[0]);
    return program.run();
}
