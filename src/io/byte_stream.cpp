// Where the dialogue's bytes come from and where they go.
#include "io/byte_stream.hpp"

namespace qvx {

std::error_code write_all(ByteSink& sink, std::string_view bytes) {
    while (!bytes.empty()) {
        const Transfer put = sink.write(bytes.data(), bytes.size());
        if (put.count == 0) {
            // A sink that takes nothing without saying why has failed all the same.
            return put.error ? put.error : std::make_error_code(std::errc::io_error);
        }
        bytes.remove_prefix(put.count);
    }
    return {};
}

}  // namespace qvx
