// The dialogue over the process's standard input and output.
#include <iostream>

#include "console/command_loop.hpp"

#if defined(__GLIBCXX__)
#include <ext/stdio_filebuf.h>
#endif

namespace qvx {

int run_command_loop() {
#if defined(__GLIBCXX__)
    // Stream buffers of our own size: the standard ones read 8 KiB a call, which makes a large
    // piped input cost many more system calls than its copying.
    constexpr std::size_t buffer_size = std::size_t{1} << 16U;
    __gnu_cxx::stdio_filebuf<char> input_buffer(0, std::ios::in, buffer_size);
    __gnu_cxx::stdio_filebuf<char> output_buffer(1, std::ios::out, buffer_size);
    std::istream input(&input_buffer);
    std::ostream output(&output_buffer);
    return run_command_loop(input, output, std::cerr);
#else
    // Unsynchronised streams get buffers of their own, which the console readers and writer
    // take from and hand to in bulk.
    std::ios::sync_with_stdio(false);
    return run_command_loop(std::cin, std::cout, std::cerr);
#endif
}

}  // namespace qvx
