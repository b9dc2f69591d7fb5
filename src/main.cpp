// The qvx program: an interactive console that encrypts and decrypts lines of text.
#include "console/command_loop.hpp"

int main() { return qvx::run_command_loop(); }
