// A regular file's number stream read on several threads at once, handed out in order.
#include "one_shot/file_numbers.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "io/byte_order_mark.hpp"

namespace qvx {

namespace {

// Bytes before a piece that reach its first numbers.
constexpr std::size_t lead_in_size = 8;

std::string_view view_of(std::span<const char> bytes) { return {bytes.data(), bytes.size()}; }

}  // namespace

unsigned file_reading_threads(unsigned processors) noexcept {
    return std::clamp(processors, 1U, 4U);
}

FileNumberStream::FileNumberStream(PositionedSource& file, std::uint8_t shift, unsigned threads,
                                   std::size_t piece_size, Step widest)
    : file_(file), shift_(shift), passes_(row_passes(widest)) {
    turned_.resize(PieceReader::slot_count(threads));
    for (Turned& slot : turned_) {
        // Left uninitialised: only the values written into it are ever read.
        slot.values.reset(new std::uint8_t[chunk_value_room(piece_size)]);
    }
}

void FileNumberStream::turn(Turned& turned, std::string_view lead_in, std::string_view bytes,
                            bool last) const {
    turned.chunk = read_number_chunk(lead_in, bytes, last, shift_, passes_, turned.values.get());
    if (count_bytes_) {
        turned.counts = {};
        count_bytes({turned.values.get(), turned.chunk.values}, turned.counts);
    }
}

std::unique_ptr<FileNumberStream> FileNumberStream::start(PositionedSource& file,
                                                          std::uint8_t shift, unsigned threads,
                                                          std::size_t piece_size, Step widest,
                                                          bool count_bytes) {
    if (threads < 2 || piece_size < 1) {
        return nullptr;
    }
    std::unique_ptr<FileNumberStream> stream(
        new FileNumberStream(file, shift, threads, piece_size, widest));
    stream->count_bytes_ = count_bytes;
    std::array<char, byte_order_mark.size()> first{};
    std::size_t got = 0;
    while (got < first.size()) {
        const Transfer read = file.read_at(got, first.data() + got, first.size() - got);
        if (read.count == 0) {
            break;  // an error is met again, and told, where the piece is read
        }
        got += read.count;
    }
    if (std::string_view(first.data(), got) == byte_order_mark) {
        stream->start_ = byte_order_mark.size();
    }
    FileNumberStream& numbers = *stream;
    stream->reader_ = PieceReader::start(
        file, stream->start_, threads, piece_size, lead_in_size, [&numbers](const Piece& piece) {
            if (piece.error) {
                return false;
            }
            Turned& turned = numbers.turned_[piece.slot];
            numbers.turn(turned, view_of(piece.lead_in), view_of(piece.bytes), piece.last);
            return !turned.chunk.stray;
        });
    if (!stream->reader_) {
        return nullptr;
    }
    return stream;
}

std::span<const char> FileNumberStream::next() {
    if (ended_) {
        return {};
    }
    const Piece& piece = reader_->next();
    if (piece.error) {
        ended_ = true;
        error_ = piece.error;
        return {};
    }
    Turned& turned = turned_[piece.slot];
    // The piece was turned from the bytes it read before itself. A file that changes while it is
    // read may have had others there when the piece before it read them: the piece is then
    // turned again from those, so the text is what reading the same bytes in turn gives.
    const std::string_view bytes = view_of(piece.bytes);
    if (view_of(piece.lead_in) != lead_in_) {
        turn(turned, lead_in_, bytes, piece.last);
    }
    counts_ = &turned.counts;
    if (bytes.size() >= lead_in_size) {
        lead_in_.assign(bytes.substr(bytes.size() - lead_in_size));
    } else {
        lead_in_.append(bytes);
        lead_in_.erase(0, lead_in_.size() - std::min(lead_in_size, lead_in_.size()));
    }
    const NumberChunk& chunk = turned.chunk;
    place_.pass(piece.offset, chunk.line_feeds, chunk.line_start);
    if (chunk.stray) {
        stray_ = place_.stray(bytes[chunk.taken], piece.offset + chunk.taken);
    }
    ended_ = piece.last || chunk.stray;
    if (ended_) {
        // Where reading the file in turn, a buffer at a time, would have left it.
        file_.read_up_to(start_ + piece.offset + bytes.size());
    }
    return {reinterpret_cast<const char*>(turned.values.get()), chunk.values};
}

}  // namespace qvx
