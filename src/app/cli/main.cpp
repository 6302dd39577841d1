/*
 * Hands the arguments to Main and returns its result as the exit status.
 */
#include "app/cli/cli.h"

int main(int argc, char** argv) {
    return fd::app::Main(argc, argv);
}
