// A source read at places in pieces, on several threads at once, and handed out in order.
#include "io/piece_reader.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#if defined(QVX_HAS_THREADS)
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>
#endif

namespace qvx {

#if defined(QVX_HAS_THREADS)

namespace {

// What a slot holds, which one thread sets and another waits for. A waiter spins a while before
// it sleeps, and a setter wakes sleepers only: waking a sleeping thread costs more than a piece
// of many processors' time. C++20's std::atomic::wait and notify_all are not used: a waiter here
// must also wake for the reader's stop, which is no change of this value; and measured with two
// threads handing a 64-bit value back and forth 100,000 times, libstdc++ 12's took 12 s on
// Linux, where this takes a fraction of a second, and MinGW-w64's hung in one run of two under
// Wine.
class Turn {
public:
    explicit Turn(std::uint64_t first) : value_(first) {}

    void set(std::uint64_t value) {
        value_.store(value);
        if (sleepers_.load() > 0) {
            const std::lock_guard lock(mutex_);
            changed_.notify_all();
        }
    }

    [[nodiscard]] bool is(std::uint64_t value) const { return value_.load() == value; }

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

}  // namespace

// Each thread takes the first piece no thread has taken, and reads it into slot p % slots, so that
// a thread slowed by the machine reads fewer pieces instead of holding up the others. There are
// two slots more than there are threads, so that the others read on while the caller hands out a
// piece, and one may finish a piece early; a slot is free for piece p + slots once the caller has
// moved past piece p. Each slot's turn is 2p while it is free for piece p, 2p + 1 once piece p is
// in it. The caller, while the piece it is to hand out is still being read, reads those whose
// slots it has freed.
struct PieceReader::Shared {
    static constexpr std::size_t line_size = 64;

    struct Slot {
        explicit Slot(std::uint64_t first) : turn(first) {}

        Turn turn;
        std::unique_ptr<char[]> bytes;  // the lead-in, then the piece, from `aligned` on
        char* aligned = nullptr;        // the first byte of `bytes` at a cache line's start
        Piece piece;
    };

    Shared(PositionedSource& read, std::uint64_t from, unsigned threads, std::size_t size,
           std::size_t lead, Work worker)
        : source(read), start(from), piece_size(size), lead_in(lead), work(std::move(worker)) {
        slots.reserve(slot_count(threads));
        for (std::size_t index = 0; index < slot_count(threads); ++index) {
            Slot& slot = *slots.emplace_back(std::make_unique<Slot>(2 * index));
            // Left uninitialised: only the bytes read into it are ever looked at, and a short
            // source never touches most of it.
            slot.bytes.reset(new char[lead_in + piece_size + 2 * line_size]);
            const auto place = reinterpret_cast<std::uintptr_t>(slot.bytes.get());
            slot.aligned = slot.bytes.get() + (line_size - place % line_size) % line_size;
            slot.piece.slot = index;
        }
    }

    Slot& slot_of(std::uint64_t piece) {
        return *slots[static_cast<std::size_t>(piece % slots.size())];
    }

    bool wait_for(Slot& slot, std::uint64_t turn) {
        return slot.turn.wait_for(turn, [this] { return stop.load(); });
    }

    // Reads piece `index`, with its lead-in, into `slot`, and works on it; false when nothing
    // after it counts.
    bool fill(Slot& slot, std::uint64_t index) const {
        Piece& piece = slot.piece;
        piece.index = index;
        piece.offset = index * piece_size;
        auto before =
            static_cast<std::size_t>(std::min<std::uint64_t>(lead_in, index * piece_size));
        piece.error.clear();
        // The bytes go where their place in a cache line is the one they have in the source's, so
        // that the system copies them a whole line at a time, and the piece's own loads seldom
        // straddle two lines.
        const std::uint64_t first = start + piece.offset - before;
        char* const into = slot.aligned + static_cast<std::size_t>(first % line_size);
        std::size_t got = 0;
        while (got < before + piece_size) {
            const Transfer read =
                source.read_at(first + got, into + got, before + piece_size - got);
            if (read.error) {
                piece.error = read.error;
                piece.lead_in = {};
                piece.bytes = {};
                piece.last = true;
                return false;
            }
            if (read.count == 0) {
                break;
            }
            got += read.count;
        }
        // A source that shrank while being read ends where it now ends.
        before = std::min(before, got);
        piece.lead_in = {into, before};
        piece.bytes = {into + before, got - before};
        piece.last = piece.bytes.size() < piece_size;
        return work(piece) && !piece.last;
    }

    // Takes the first piece that no thread has taken, where it is below `below` and may count:
    // its index, or nothing.
    std::optional<std::uint64_t> claim(std::uint64_t below) {
        std::uint64_t index = unclaimed.load();
        while (index < below && index <= end.load()) {
            if (unclaimed.compare_exchange_weak(index, index + 1)) {
                return index;
            }
        }
        return std::nullopt;
    }

    // Reads piece `index`, taken, into its slot once that is free, and hands it over; false when
    // nothing after it counts, or the reader is stopped.
    bool take(std::uint64_t index) {
        Slot& slot = slot_of(index);
        if (!wait_for(slot, 2 * index)) {
            return false;
        }
        // Decided before the slot is handed over: from then on another thread may refill it.
        const bool more = fill(slot, index);
        if (!more) {
            std::uint64_t last = end.load();
            while (index < last && !end.compare_exchange_weak(last, index)) {
            }
        }
        slot.turn.set(2 * index + 1);
        return more;
    }

    // A helper's pieces, until the reader is stopped or one of them is the last that can count.
    void run() {
        for (;;) {
            const std::optional<std::uint64_t> index = claim(~std::uint64_t{0});
            if (!index || !take(*index)) {
                return;
            }
        }
    }

    PositionedSource& source;
    std::uint64_t start;
    std::size_t piece_size;
    std::size_t lead_in;
    Work work;
    std::vector<std::unique_ptr<Slot>> slots;
    std::atomic<std::uint64_t> unclaimed{0};            // the first piece no thread has taken
    std::atomic<std::uint64_t> end{~std::uint64_t{0}};  // no piece after it counts
    std::atomic<bool> stop{false};
    std::vector<std::thread> helpers;  // threads 1 on
};

std::unique_ptr<PieceReader> PieceReader::start(PositionedSource& source, std::uint64_t start,
                                                unsigned threads, std::size_t piece_size,
                                                std::size_t lead_in, const Work& work) {
    if (threads < 2 || piece_size < 1) {
        return nullptr;
    }
    auto shared = std::make_unique<Shared>(source, start, threads, piece_size, lead_in, work);
    Shared& started = *shared;
    // Made before the threads start, so that a failed start stops and waits for those begun.
    std::unique_ptr<PieceReader> reader(new PieceReader(std::move(shared)));
    try {
        for (unsigned index = 1; index < threads; ++index) {
            started.helpers.emplace_back([&started] { started.run(); });
        }
    } catch (const std::system_error&) {
        return nullptr;
    }
    return reader;
}

PieceReader::PieceReader(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {}

PieceReader::~PieceReader() {
    shared_->stop = true;
    for (const auto& slot : shared_->slots) {
        slot->turn.set(~std::uint64_t{0});
    }
    for (std::thread& helper : shared_->helpers) {
        helper.join();
    }
}

const Piece& PieceReader::next() {
    Shared& shared = *shared_;
    if (holding_) {
        shared.slot_of(next_piece_ - 1).turn.set(2 * (next_piece_ - 1 + shared.slots.size()));
    }
    Shared::Slot& slot = shared.slot_of(next_piece_);
    const std::uint64_t ready = 2 * next_piece_ + 1;
    while (!slot.turn.is(ready)) {
        // Rather than wait, reads a piece whose slot it has freed: this one, where no thread
        // has taken it yet.
        const std::optional<std::uint64_t> index = shared.claim(next_piece_ + shared.slots.size());
        if (!index) {
            static_cast<void>(shared.wait_for(slot, ready));
            break;
        }
        static_cast<void>(shared.take(*index));
    }
    holding_ = true;
    ++next_piece_;
    return slot.piece;
}

#else

struct PieceReader::Shared {};

std::unique_ptr<PieceReader> PieceReader::start(PositionedSource& /*source*/,
                                                std::uint64_t /*start*/, unsigned /*threads*/,
                                                std::size_t /*piece_size*/, std::size_t /*lead_in*/,
                                                const Work& /*work*/) {
    return nullptr;
}

PieceReader::PieceReader(std::unique_ptr<Shared> shared) : shared_(std::move(shared)) {}

PieceReader::~PieceReader() = default;

const Piece& PieceReader::next() {
    static const Piece none;
    return none;
}

#endif

}  // namespace qvx
