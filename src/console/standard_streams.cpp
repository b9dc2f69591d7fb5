// The dialogue over the process's standard input and output.
#include <iostream>

#include "console/command_loop.hpp"

namespace qvx {

int run_command_loop() {
    // Unsynchronised streams get buffers of their own, which the console readers and writer
    // take from and hand to in bulk.
    std::ios::sync_with_stdio(false);
    return run_command_loop(std::cin, std::cout, std::cerr);
}

}  // namespace qvx
