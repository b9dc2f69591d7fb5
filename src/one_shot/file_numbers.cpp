// A regular file's number stream read on several threads at once, handed out in order.
#include "one_shot/file_numbers.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#if defined(QVX_HAS_THREADS)
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>
#endif

namespace qvx {

#if defined(QVX_HAS_THREADS)

namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// Bytes before a piece that reach its first numbers.
constexpr std::size_t context = 8;

}  // namespace

// What a slot holds, which one thread sets and another waits for. A waiter spins a while before
// it sleeps, and a setter wakes sleepers only: waking a sleeping thread costs more than a piece
// of many processors' time.
class Turn {
public:
    explicit Turn(std::uint64_t first) : value_(first) {}

    [[nodiscard]] std::uint64_t now() const { return value_.load(); }

    void set(std::uint64_t value) {
        value_.store(value);
        if (sleepers_.load() > 0) {
            const std::lock_guard lock(mutex_);
            changed_.notify_all();
        }
    }

    // Waits until the turn is `wanted`, or until `give_up` holds, which the caller makes true
    // before it sets any turn that no one waits for.
    template <class GiveUp>
    bool wait_for(std::uint64_t wanted, GiveUp give_up) {
        for (int spin = 0; spin < spins; ++spin) {
            if (give_up()) {
                return false;
            }
            if (value_.load() == wanted) {
                return true;
            }
        }
        ++sleepers_;
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return give_up() || value_.load() == wanted; });
        --sleepers_;
        return !give_up();
    }

private:
    static constexpr int spins = 1 << 14;

    std::atomic<std::uint64_t> value_;
    std::atomic<int> sleepers_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
};

// Piece p is read and turned by thread p % threads, where thread 0 is the stream's caller, into
// slot p % slots. There are two slots more than there are threads, so that the others read on
// while the caller writes out a piece, and one may finish a piece early; a slot is free for piece
// p + slots once the caller has moved past piece p. Each slot's turn is 2p while it is free for
// piece p, 2p + 1 once piece p is in it.
struct FileNumberStream::Shared {
    struct Slot {
        explicit Slot(std::uint64_t first) : turn(first) {}

        Turn turn;
        std::vector<char> bytes;  // the context before the piece, then the piece
        std::size_t before = 0;   // bytes of context
        std::size_t size = 0;     // bytes of the piece
        std::unique_ptr<std::uint8_t[]> values;
        NumberChunk chunk;
        bool last = false;
        std::error_code error;
    };

    Shared(PositionedSource& source, std::uint8_t by, std::size_t size, Step widest,
           unsigned threads)
        : file(source),
          shift(by),
          piece_size(size),
          passes(row_passes(widest)),
          thread_count(threads) {
        slots.reserve(threads + 2);
        for (std::size_t index = 0; index < threads + 2; ++index) {
            Slot& slot = *slots.emplace_back(std::make_unique<Slot>(2 * index));
            slot.bytes.resize(context + piece_size);
            // Left uninitialised: only the values written into it are ever read.
            slot.values.reset(new std::uint8_t[chunk_value_room(piece_size)]);
        }
    }

    Slot& slot_of(std::uint64_t piece) {
        return *slots[static_cast<std::size_t>(piece % slots.size())];
    }

    bool wait_for(Slot& slot, std::uint64_t turn) {
        return slot.turn.wait_for(turn, [this] { return stop.load(); });
    }

    // Reads piece `piece`, with its context, into `slot`, and turns its numbers.
    void fill(Slot& slot, std::uint64_t piece) const {
        const std::uint64_t offset = start + piece * piece_size;
        slot.before =
            static_cast<std::size_t>(std::min<std::uint64_t>(context, piece * piece_size));
        slot.error.clear();
        std::size_t got = 0;
        while (got < slot.before + piece_size) {
            const Transfer read = file.read_at(offset - slot.before + got, slot.bytes.data() + got,
                                               slot.before + piece_size - got);
            if (read.error) {
                slot.error = read.error;
                return;
            }
            if (read.count == 0) {
                break;
            }
            got += read.count;
        }
        // A file that shrank while being read ends where it now ends; a lead-in cut short is
        // made whole from the piece before, as next() checks every lead-in.
        slot.before = std::min(slot.before, got);
        const std::string_view bytes(slot.bytes.data() + slot.before, got - slot.before);
        slot.size = bytes.size();
        slot.last = bytes.size() < piece_size;
        slot.chunk = read_number_chunk(std::string_view(slot.bytes.data(), slot.before), bytes,
                                       slot.last, shift, passes, slot.values.get());
    }

    // Thread `first`'s work: its pieces in turn, until the stream is stopped or a piece of its
    // own is the last one that can count.
    void work(unsigned first) {
        for (std::uint64_t piece = first;; piece += thread_count) {
            Slot& slot = slot_of(piece);
            if (!wait_for(slot, 2 * piece)) {
                return;
            }
            fill(slot, piece);
            // Decided before the slot is handed over: from then on another thread may refill it.
            const bool nothing_after = slot.last || slot.chunk.stray || slot.error;
            slot.turn.set(2 * piece + 1);
            if (nothing_after) {
                return;
            }
        }
    }

    PositionedSource& file;
    std::uint8_t shift;
    std::size_t piece_size;
    std::array<RowPass, 3> passes;
    std::uint64_t start = 0;  // past a byte order mark
    std::vector<std::unique_ptr<Slot>> slots;
    unsigned thread_count;
    std::atomic<bool> stop{false};
    std::vector<std::thread> helpers;  // threads 1 on
};

unsigned file_reading_threads(unsigned processors) noexcept {
    return std::clamp(processors, 1U, 4U);
}

std::unique_ptr<FileNumberStream> FileNumberStream::start(PositionedSource& file,
                                                          std::uint8_t shift, unsigned threads,
                                                          std::size_t piece_size, Step widest) {
    if (threads < 2 || piece_size < 1) {
        return nullptr;
    }
    auto shared = std::make_unique<Shared>(file, shift, piece_size, widest, threads);
    std::array<char, 3> first{};
    std::size_t got = 0;
    while (got < first.size()) {
        const Transfer read = file.read_at(got, first.data() + got, first.size() - got);
        if (read.count == 0) {
            break;  // an error is met again, and told, where the piece is read
        }
        got += read.count;
    }
    if (std::string_view(first.data(), got) == byte_order_mark) {
        shared->start = byte_order_mark.size();
    }
    Shared& started = *shared;
    // Made before the threads start, so that a failed start stops and waits for those begun.
    std::unique_ptr<FileNumberStream> stream(new FileNumberStream(std::move(shared)));
    try {
        for (unsigned index = 1; index < threads; ++index) {
            started.helpers.emplace_back([&started, index] { started.work(index); });
        }
    } catch (const std::system_error&) {
        return nullptr;
    }
    return stream;
}

FileNumberStream::FileNumberStream(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {}

FileNumberStream::~FileNumberStream() {
    shared_->stop = true;
    for (const auto& slot : shared_->slots) {
        slot->turn.set(~std::uint64_t{0});
    }
    for (std::thread& helper : shared_->helpers) {
        helper.join();
    }
}

std::span<const char> FileNumberStream::next() {
    if (ended_) {
        return {};
    }
    Shared& shared = *shared_;
    if (holding_) {
        shared.slot_of(next_piece_ - 1).turn.set(2 * (next_piece_ - 1 + shared.slots.size()));
        holding_ = false;
    }
    Shared::Slot& slot = shared.slot_of(next_piece_);
    if (next_piece_ % shared.thread_count == 0) {
        shared.fill(slot, next_piece_);
    } else {
        static_cast<void>(shared.wait_for(slot, 2 * next_piece_ + 1));
    }
    if (slot.error) {
        ended_ = true;
        error_ = slot.error;
        return {};
    }
    // The piece was turned from the bytes it read before itself. A file that changes while it is
    // read may have had others there when the piece before it read them: the piece is then
    // turned again from those, so the text is what reading the same bytes in turn gives.
    const std::string_view piece(slot.bytes.data() + slot.before, slot.size);
    if (std::string_view(slot.bytes.data(), slot.before) != lead_in_) {
        slot.chunk = read_number_chunk(lead_in_, piece, slot.last, shared.shift, shared.passes,
                                       slot.values.get());
    }
    if (piece.size() >= context) {
        lead_in_.assign(piece.substr(piece.size() - context));
    } else {
        lead_in_.append(piece);
        lead_in_.erase(0, lead_in_.size() - std::min(context, lead_in_.size()));
    }
    const NumberChunk& chunk = slot.chunk;
    const std::uint64_t offset = next_piece_ * shared.piece_size;
    const std::uint64_t line_start = chunk.line_start ? offset + *chunk.line_start : line_start_;
    if (chunk.stray) {
        stray_ =
            StrayByte{slot.bytes[slot.before + chunk.taken], line_feeds_ + chunk.line_feeds + 1,
                      offset + chunk.taken - line_start + 1};
    }
    line_feeds_ += chunk.line_feeds;
    line_start_ = line_start;
    ended_ = slot.last || chunk.stray;
    if (ended_) {
        // Where reading the file in turn, a buffer at a time, would have left it.
        shared.file.read_up_to(shared.start + offset + slot.size);
    }
    holding_ = true;
    ++next_piece_;
    return {reinterpret_cast<const char*>(slot.values.get()), chunk.values};
}

#else

struct FileNumberStream::Shared {};

unsigned file_reading_threads(unsigned /*processors*/) noexcept { return 1; }

std::unique_ptr<FileNumberStream> FileNumberStream::start(PositionedSource& /*file*/,
                                                          std::uint8_t /*shift*/,
                                                          unsigned /*threads*/,
                                                          std::size_t /*piece_size*/,
                                                          Step /*widest*/) {
    return nullptr;
}

FileNumberStream::FileNumberStream(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {}

FileNumberStream::~FileNumberStream() = default;

std::span<const char> FileNumberStream::next() { return {}; }

#endif

}  // namespace qvx
